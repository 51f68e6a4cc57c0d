#!/usr/bin/env bash
# Makes the small picture fixtures of the drawing tests once; the files are
# committed next to this script.  Needs ImageMagick's convert and
# /usr/bin/python3 (for the metafiles, which are written record by record).
#   tests/drawing/data/make_pictures.sh
set -euo pipefail
cd "$(dirname "$0")"

# A 4 x 3 picture of twelve known colours (rows top to bottom).
cat > /tmp/gm_pictures_base.ppm <<'PPM'
P3
4 3
255
255 0 0   0 255 0   0 0 255   255 255 255
0 0 0   128 128 128   255 255 0   0 255 255
255 0 255   64 32 16   200 100 50   0 0 0
PPM
base=/tmp/gm_pictures_base.ppm
convert "$base" BMP3:rgb24.bmp
convert "$base" -type palette BMP3:palette4.bmp
convert "$base" BMP2:core24.bmp
convert "$base" PNG24:rgb.png
convert "$base" -alpha set -channel A -evaluate set 50% +channel PNG64:rgba16.png
convert "$base" -type palette PNG8:palette.png
convert "$base" -interlace PNG PNG24:interlaced.png
# Four grey levels as a 2-bit grey PNG, and two colours as a 1-bit DIB.
convert -size 4x1 xc:black -fill '#555555' -draw 'point 1,0' -fill '#AAAAAA' -draw 'point 2,0' \
  -fill white -draw 'point 3,0' -depth 2 -define png:bit-depth=2 -define png:color-type=0 grey2.png
convert -size 33x2 xc:white -fill black -draw 'point 0,0' -draw 'point 32,1' -monochrome -type bilevel \
  BMP3:mono33.bmp
# 16 x 16 in four solid 8 x 8 blocks: red, green / blue, white.
convert -size 8x8 xc:red xc:lime +append /tmp/gm_pictures_top.ppm
convert -size 8x8 xc:blue xc:white +append /tmp/gm_pictures_bottom.ppm
convert /tmp/gm_pictures_top.ppm /tmp/gm_pictures_bottom.ppm -append /tmp/gm_pictures_blocks.ppm
convert /tmp/gm_pictures_blocks.ppm -quality 100 -sampling-factor 1x1 blocks444.jpg
convert /tmp/gm_pictures_blocks.ppm -quality 100 -sampling-factor 1x1 -interlace JPEG progressive.jpg
convert /tmp/gm_pictures_blocks.ppm -colorspace Gray -quality 100 grey.jpg
convert -size 17x9 xc:'#3366CC' -quality 95 -sampling-factor 2x2 odd420.jpg
rm -f /tmp/gm_pictures_*.ppm
/usr/bin/python3 make_metafiles.py
cc -O1 -o /tmp/gm_make_arith_jpeg make_arith_jpeg.c -ljpeg && /tmp/gm_make_arith_jpeg && rm -f /tmp/gm_make_arith_jpeg
