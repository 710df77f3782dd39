// Writes generation after generation into a key-value store until killed.
// Every generation N sets all keys of the batch to N, then flushes.
// Usage: kv_writer <store path>
#include <cstdio>
#include <string>

#include "Engine/Log.h"
#include "Engine/Storage/KeyValueStore.h"
#include "KvWriterBatch.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kv_writer <store path>\n");
        return 2;
    }
    Engine::KeyValueStore store(argv[1]);
    // Carry on from what the last (killed) run left.
    for (int generation = store.GetInt(KvWriterBatch::kGenerationKey) + 1;; ++generation) {
        KvWriterBatch::Write(store, generation);
        if (!store.Flush()) return 1;
    }
}
