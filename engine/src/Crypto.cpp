/*
 * SHA-1 digests and strict Base64 on top of OpenSSL's EVP functions. Encoding throws on failure,
 * while decoding returns nullopt for malformed text, so callers can tell bad input from an empty
 * result. Both directions work through large inputs in slices.
 */
#include "Engine/Crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

// EVP_EncodeBlock/EVP_DecodeBlock take an int length; feed big inputs in slices.
constexpr std::size_t kEncodeSlice = 3 * (1u << 20);
// The slices are whole groups, 3 bytes or 4 characters, so padding can occur only in the last one
// and the pieces join without gaps.
constexpr std::size_t kDecodeSlice = 4 * (1u << 20);

std::string Encode(const unsigned char* data, std::size_t size) {
    // Each started group of 3 bytes takes 4 characters: 5 bytes give 8.
    std::size_t total = 4 * ((size + 2) / 3);
    std::string out(total + 1, '\0');  // EVP_EncodeBlock writes a terminating NUL
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < size; offset += kEncodeSlice) {
        std::size_t n = std::min(kEncodeSlice, size - offset);
        int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written), data + offset,
                                  static_cast<int>(n));
        if (len < 0) throw std::runtime_error("Base64 encoding failed");
        written += static_cast<std::size_t>(len);
    }
    // Cuts off the final NUL; those of earlier slices were overwritten by the next slice.
    out.resize(total);
    return out;
}

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

Sha1Digest Sha1(std::string_view bytes) {
    Sha1Digest digest{};
    unsigned int size = 0;
    // A null data pointer isn't special-cased here; any failure or unexpected digest size throws.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha1(), nullptr) != 1 || size != digest.size())
        throw std::runtime_error("SHA-1 digest failed");
    return digest;
}

std::string Base64Encode(std::string_view bytes) {
    return Encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) { return Encode(bytes.data(), bytes.size()); }

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The text has at least 4 characters here, so looking at the last but one is in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // Checked up front because EVP_DecodeBlock skips some surrounding whitespace, which would
    // upset the length. An '=' before the final padding is refused as well.
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!IsAlphabet(text[i])) return std::nullopt;

    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::string slice;
    for (std::size_t offset = 0; offset < text.size(); offset += kDecodeSlice) {
        std::size_t n = std::min(kDecodeSlice, text.size() - offset);
        // Room for 3 bytes per 4 characters. "TQ==" decodes to 3 bytes, and its padding of 2 is
        // cut at the end, leaving "M".
        slice.assign(n / 4 * 3, '\0');
        int len = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(slice.data()),
                                  reinterpret_cast<const unsigned char*>(text.data() + offset), static_cast<int>(n));
        if (len < 0) return std::nullopt;
        out.append(slice.data(), static_cast<std::size_t>(len));
    }
    // EVP_DecodeBlock counts the padded positions as zero bytes.
    out.resize(out.size() - padding);
    return out;
}

}  // namespace Engine::Crypto
