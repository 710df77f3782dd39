// png_check FILE [MIN_WIDTH MIN_HEIGHT]: exit 0 when the PNG loads and is not all one colour.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: png_check FILE [MIN_WIDTH MIN_HEIGHT]\n");
        return 2;
    }
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels gives four bytes per pixel whatever the file holds, which the stride
    // of 4 below relies on.
    unsigned char* pixels = stbi_load(argv[1], &w, &h, &channels, 4);
    if (!pixels) {
        std::fprintf(stderr, "%s: not a readable PNG (%s)\n", argv[1], stbi_failure_reason());
        return 1;
    }
    // A small image is still checked for blankness, so one run can report both problems.
    int status = 0;
    if (argc == 4 && (w < std::atoi(argv[2]) || h < std::atoi(argv[3]))) {
        std::fprintf(stderr, "%s: %dx%d is smaller than %sx%s\n", argv[1], w, h, argv[2], argv[3]);
        status = 1;
    }
    long differing = 0;
    // Compares red, green and blue with the first pixel and ignores alpha, so an image that varies
    // only in transparency counts as blank, as does a single pixel.
    for (long i = 1; i < static_cast<long>(w) * h; ++i)
        if (std::memcmp(pixels + i * 4, pixels, 3) != 0) ++differing;
    if (differing == 0) {
        std::fprintf(stderr, "%s: blank (every pixel is %d,%d,%d)\n", argv[1], pixels[0], pixels[1], pixels[2]);
        status = 1;
    } else {
        std::printf("%s: %dx%d, %ld pixels differ from the first\n", argv[1], w, h, differing);
    }
    stbi_image_free(pixels);
    return status;
}
