// Nothing else may be defined here: test builds link their own function in place of this whole file, which spares the
// shipped program a way of being made to trust somebody else.

#include "tools/updater/signer.h"

#include "build_settings.h"

std::wstring updGetSignerFingerprint()
{
    return build_settings::kUpdateSignerFingerprint;
}
