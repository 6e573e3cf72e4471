#pragma once

#include <string>

/// The SHA-256 fingerprint of the certificate that signs the maker's update programs, as 64 hexadecimal digits. Empty
/// in a build that trusts nobody.
std::wstring updGetSignerFingerprint();
