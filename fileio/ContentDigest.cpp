#include "fileio/ContentDigest.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

struct ContentDigest::Context {
    EVP_MD_CTX* Md = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(Md); }
};

ContentDigest::ContentDigest() : context_(std::make_unique<Context>()) {
    EVP_DigestInit_ex(context_->Md, EVP_sha256(), nullptr);
}

ContentDigest::~ContentDigest() = default;

void ContentDigest::Add(std::string_view bytes) {
    EVP_DigestUpdate(context_->Md, bytes.data(), bytes.size());
    bytes_ += bytes.size();
}

Digest ContentDigest::Finish() {
    Digest digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_->Md, digest.data(), &length);
    return digest;
}

bool DigestOfFile(int fd, Digest& digest) {
    constexpr std::size_t Chunk = 1 << 16;
    std::vector<char> buffer(Chunk);
    ContentDigest content;
    for (off_t at = 0;;) {
        const ssize_t count = ::pread(fd, buffer.data(), Chunk, at);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) break;
        content.Add({buffer.data(), static_cast<std::size_t>(count)});
        at += count;
    }
    digest = content.Finish();
    return true;
}

std::string DigestHex(const Digest& digest) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return hex;
}
