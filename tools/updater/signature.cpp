#include "tools/updater/signature.h"

#include "core/text/format.h"
#include "tools/updater/signer.h"

#include <array>

#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

namespace {

/// The system's verdict on a file's signature.
class Verification
{
public:
    Verification(const wchar_t* path, HANDLE file) : m_File{sizeof m_File, path, file, nullptr}
    {
        m_Request.cbStruct = sizeof m_Request;
        m_Request.dwUIChoice = WTD_UI_NONE;
        m_Request.fdwRevocationChecks = WTD_REVOKE_NONE;
        m_Request.dwUnionChoice = WTD_CHOICE_FILE;
        m_Request.pFile = &m_File;
        m_Valid = ask(WTD_STATEACTION_VERIFY) == ERROR_SUCCESS;
    }

    ~Verification() { ask(WTD_STATEACTION_CLOSE); }
    Verification(const Verification&) = delete;
    Verification& operator=(const Verification&) = delete;

    /// The certificate whose key made the signature, and not just one of those that anybody can attach to it. Null
    /// unless the signature is valid.
    const CERT_CONTEXT* signingCertificate() const
    {
        CRYPT_PROVIDER_DATA* data = m_Valid ? WTHelperProvDataFromStateData(m_Request.hWVTStateData) : nullptr;
        CRYPT_PROVIDER_SGNR* signer = data ? WTHelperGetProvSignerFromChain(data, 0, FALSE, 0) : nullptr;
        const CRYPT_PROVIDER_CERT* leaf = signer ? WTHelperGetProvCertFromChain(signer, 0) : nullptr;
        return leaf ? leaf->pCert : nullptr;
    }

private:
    LONG ask(DWORD action)
    {
        GUID authenticode = WINTRUST_ACTION_GENERIC_VERIFY_V2;
        m_Request.dwStateAction = action;
        return WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &authenticode, &m_Request);
    }

    WINTRUST_FILE_INFO m_File;
    WINTRUST_DATA m_Request{};
    bool m_Valid;
};

bool hasFingerprint(const CERT_CONTEXT& certificate, const std::wstring& fingerprint)
{
    std::array<BYTE, 32> hash;
    DWORD size = hash.size();
    if (!CryptHashCertificate2(BCRYPT_SHA256_ALGORITHM, 0, nullptr, certificate.pbCertEncoded,
                               certificate.cbCertEncoded, hash.data(), &size))
        return false;
    std::wstring digits;
    for (const BYTE byte : hash)
        digits += strFormat(L"%02X", byte);
    return strCompare(digits.c_str(), fingerprint.c_str(), Case::Ignore);
}

bool isSignedByMaker(const wchar_t* path, HANDLE file)
{
    const Verification verification{path, file};
    const CERT_CONTEXT* certificate = verification.signingCertificate();
    return certificate && hasFingerprint(*certificate, updGetSignerFingerprint());
}

bool hasSize(HANDLE file, int64_t expected)
{
    LARGE_INTEGER size;
    return GetFileSizeEx(file, &size) && size.QuadPart == expected;
}

} // namespace

UniqueHandle updHoldGenuineProgram(const wchar_t* path, int64_t size)
{
    UniqueHandle file{CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
    if (!file || !hasSize(file.get(), size) || !isSignedByMaker(path, file.get()))
        return {};
    return file;
}
