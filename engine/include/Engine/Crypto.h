#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine::Crypto {

using Sha1Digest = std::array<std::uint8_t, 20>;

// SHA-1 of the bytes.
Sha1Digest Sha1(std::string_view bytes);

// Base64, standard alphabet with '=' padding.
std::string Base64Encode(std::string_view bytes);
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// The decoded bytes; nothing when `text` is not well-formed padded Base64
// (wrong length, a character outside the alphabet, misplaced padding).
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace Engine::Crypto
