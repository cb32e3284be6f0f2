// Test helper: trusts a CA certificate (PEM or DER file) in this Wine prefix's ROOT store, so
// WinHTTP accepts the TLS stand-in's certificate:  trust_ca.exe path\to\ca.pem
// The store is written when it is closed; without CertCloseStore nothing is saved.
#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool readFile(const wchar_t* path, std::vector<BYTE>& bytes) {
    FILE* f = _wfopen(path, L"rb");
    if (f == nullptr) return false;
    BYTE buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    fclose(f);
    return !bytes.empty();
}

// DER as it is, or the first PEM certificate block decoded to DER.
bool toDER(const std::vector<BYTE>& file, std::vector<BYTE>& der) {
    if (file[0] == 0x30) {
        der = file;
        return true;
    }
    DWORD size = 0;
    auto text = reinterpret_cast<const char*>(file.data());
    auto length = static_cast<DWORD>(file.size());
    if (!CryptStringToBinaryA(text, length, CRYPT_STRING_BASE64HEADER, nullptr, &size, nullptr, nullptr)) return false;
    der.resize(size);
    return CryptStringToBinaryA(text, length, CRYPT_STRING_BASE64HEADER, der.data(), &size, nullptr, nullptr);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        fwprintf(stderr, L"usage: trust_ca.exe CA-CERTIFICATE(.pem|.der)\n");
        return 2;
    }
    std::vector<BYTE> file, der;
    if (!readFile(argv[1], file) || !toDER(file, der)) {
        fwprintf(stderr, L"trust_ca: cannot read a certificate from %ls\n", argv[1]);
        return 1;
    }
    HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"ROOT");
    if (store == nullptr) {
        fwprintf(stderr, L"trust_ca: cannot open the ROOT store (%lu)\n", GetLastError());
        return 1;
    }
    BOOL added = CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, der.data(), static_cast<DWORD>(der.size()),
                                                  CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    DWORD error = GetLastError();
    BOOL saved = CertCloseStore(store, 0);
    if (!added || !saved) {
        fwprintf(stderr, L"trust_ca: adding the certificate failed (%lu)\n", added ? GetLastError() : error);
        return 1;
    }
    return 0;
}
