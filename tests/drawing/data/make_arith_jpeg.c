/* Writes arith.jpg: the 16 x 16 picture of four solid 8 x 8 blocks (red,
   green / blue, white) as an arithmetic-coded JPEG, which ImageMagick cannot
   make.  Built and run by make_pictures.sh with the system's libjpeg. */
#include <stdio.h>
#include <jpeglib.h>

int main(void) {
    static const unsigned char colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    unsigned char rows[16][48];
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            for (int c = 0; c < 3; c++) rows[y][x * 3 + c] = colours[(y / 8) * 2 + x / 8][c];
    FILE* out = fopen("arith.jpg", "wb");
    if (out == NULL) return 1;
    struct jpeg_compress_struct cinfo;
    struct jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = 16;
    cinfo.image_height = 16;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    for (int i = 0; i < 3; i++) cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
    cinfo.arith_code = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    for (int y = 0; y < 16; y++) {
        JSAMPROW row = rows[y];
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    fclose(out);
    return 0;
}
