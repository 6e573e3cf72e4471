// Nothing else may be defined here: test builds link their own function in place of this whole file, which spares the
// shipped programs a way of being sent to another server.

#include "core/web/update_server.h"

#include "build_settings.h"

webServerAddress webGetUpdateServer()
{
    return {build_settings::kUpdateServerHost, build_settings::kUpdateServerPort};
}
