// WMF pictures saved where only EMF pictures can go: an EMF that carries
// the whole WMF in a GDI comment and, beside it, EMF translations of its
// state, object, polyline and bitmap-blit records, wrapped as the
// compressed EMF blob of a picture.
#pragma once

#include "model/picture.h"

// dst (empty) receives the blob and the MD4 of the uncompressed EMF; the
// kind (2) is the caller's to set.  src is a kind-3 picture and is not
// changed.  0 when src holds no WMF or memory ran out.
i32 ConvertWmfToEmf(Picture* dst, const Picture* src);
