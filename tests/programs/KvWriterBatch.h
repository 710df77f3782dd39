#pragma once
// The batch of keys kv_writer writes per generation; shared with the kill test that checks it.
#include <string>

#include "Engine/Storage/KeyValueStore.h"

namespace KvWriterBatch {

inline constexpr const char* kGenerationKey = "generation";
inline constexpr int kIntKeys = 8;

inline std::string IntKey(int i) { return "int_" + std::to_string(i); }

// A long string that names its generation throughout, so a mix of two generations shows.
inline std::string Text(int generation) {
    std::string text;
    std::string piece = "gen " + std::to_string(generation) + " \xc3\xa9 ";
    while (text.size() < 16 * 1024) text += piece;
    return text;
}

inline float Float(int generation) { return static_cast<float>(generation) + 0.25f; }

inline void Write(Engine::KeyValueStore& store, int generation) {
    store.SetInt(kGenerationKey, generation);
    for (int i = 0; i < kIntKeys; ++i) store.SetInt(IntKey(i), generation);
    store.SetFloat("float", Float(generation));
    store.SetString("text", Text(generation));
}

}  // namespace KvWriterBatch
