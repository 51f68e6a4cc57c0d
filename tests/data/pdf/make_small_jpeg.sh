#!/bin/sh
# Makes small.jpg, a 5 x 3 colour JPEG for the PDF export's picture tests,
# with netpbm's pnmtojpeg (Debian's netpbm).  Run once; the file is
# committed beside this script.
set -e
cd "$(dirname "$0")"
printf 'P3\n5 3\n255\n%s\n' \
  "255 0 0  0 255 0  0 0 255  255 255 0  0 255 255
   10 20 30  40 50 60  70 80 90  100 110 120  130 140 150
   200 0 100  0 200 100  100 0 200  50 50 50  250 250 250" |
  pnmtojpeg --quality=90 > small.jpg
