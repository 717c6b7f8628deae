/* screenshot_check FILE WIDTH HEIGHT: exits 0 when the PNG has that size and is not blank,
   that is its brightness varies (standard deviation above 12 of 255) and it has many colours. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: screenshot_check FILE WIDTH HEIGHT\n");
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 3);
    if (!pixels) {
        fprintf(stderr, "%s: cannot read the PNG (%s)\n", argv[1], stbi_failure_reason());
        return 1;
    }
    const int wantWidth = atoi(argv[2]), wantHeight = atoi(argv[3]);
    const long count = (long)width * height;
    double sum = 0.0, squares = 0.0;
    /* Distinct colours, counted coarsely on a 32-level cube. */
    static unsigned char seen[32 * 32 * 32];
    int colours = 0;
    for (long i = 0; i < count; ++i) {
        const unsigned char* p = pixels + i * 3;
        const double luma = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        sum += luma;
        squares += luma * luma;
        const int bin = (p[0] >> 3) * 1024 + (p[1] >> 3) * 32 + (p[2] >> 3);
        if (!seen[bin]) {
            seen[bin] = 1;
            ++colours;
        }
    }
    stbi_image_free(pixels);
    const double mean = sum / (double)count;
    const double deviation = sqrt(squares / (double)count - mean * mean);
    printf("%s: %dx%d, mean brightness %.1f, deviation %.1f, %d colours\n", argv[1], width, height, mean,
           deviation, colours);
    if (width != wantWidth || height != wantHeight) {
        fprintf(stderr, "expected %dx%d\n", wantWidth, wantHeight);
        return 1;
    }
    if (deviation < 12.0 || colours < 40) {
        fprintf(stderr, "the picture looks blank\n");
        return 1;
    }
    return 0;
}
