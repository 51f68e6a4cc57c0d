// Connector routing: the route chosen for the sides on which the ends lie,
// the connector box, and gluing a dragged end to a connection site.
#include "drawing/connectors.h"

#include "drawing/shapepath.h"
#include "foundation/muldiv.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

// Quarter turns in the raw form of the rotation property, with whole degrees in the upper 16 bits:
// 0x5A is 90, 0xB4 is 180, 0x10E is 270. They are compared for exact equality, so a rotation of 91
// degrees matches none of them and is handled like no turn.
constexpr u32 kRot90 = 0x005A0000, kRot180 = 0x00B40000, kRot270 = 0x010E0000;

// An object without the property counts as unrotated. The result is the raw value, so it must be
// compared with the kRot constants and not with plain degrees such as 90.
u32 Rotation(const DrawingObject* obj) {
    u32 v = 0;
    return GetShapeProp(obj, PropRotation, &v) ? v : 0;
}

using Route = ConnectorRoute;
// The fields are the preset, the rotation in whole degrees, flipH, flipV and the three adjust
// values. Presets 33 to 36 are the bent connectors of two to five segments, and each one after 33
// uses one more adjust value. 10800 is half of 21600, which puts the single bend of preset 34 in
// the middle of the box.
constexpr Route kStart{34, 0, false, false, 10800, 0, 0};

// Turns a pixel distance d from the start into an adjust value, where 21600 stands for the full
// box extent n. With n = 200, d = 50 gives 5400 and d = 224 gives 24192. The result is not
// clamped, because a detour has to be able to leave the box.
i32 f(i32 d, i32 n) { return MulDivRound(d, 21600, n); }

// Builds the route in a temporary array and copies it to the caller's buffer, which must have room
// for all points the route function appends. The return value is the point count, or 0 when the
// array holds a different number than the function reported. The buffer may already have been
// written in that case, so callers must test the result before using the points.
i32 CopyRoute(const DrawingObject* obj, i32 w, i32 h, Point* out,
              i32 (*route)(const DrawingObject*, i32, i32, PointArray*)) {
    PointArray r{};
    const i32 n = route(obj, w, h, &r);
    for (i32 k = 0; k < r.count; ++k) out[k] = r.data[k];
    // The count is saved first because the array is cleared before the comparison below.
    const i32 got = r.count;
    PointArrayClear(&r, 1);
    return got == n ? n : 0;
}

} // namespace

// The route tables: for each combination of joined ends and the sides they
// lie on, the first row whose conditions hold.  A box is tall when W < H;
// detours keep 24 pixels clear of the joined shapes, and adjust values of
// detours that lie before the start in the box's own frame are negative.
ConnectorRoute ChooseBentConnectorRoute(const ConnectorGeometry& g) {
    // s and e are the start and end points of the connector, S and E the rectangles of the shapes
    // joined there. A rectangle holds useful values only when its end is joined, so the tables for
    // a single joined end read just that one shape.
    const i32 sx = g.s.x, sy = g.s.y, ex = g.e.x, ey = g.e.y;
    const i32 Sl = g.S.left, St = g.S.top, Sr = g.S.right, Sb = g.S.bottom;
    const i32 El = g.E.left, Et = g.E.top, Er = g.E.right, Eb = g.E.bottom;
    const i32 W = g.W, H = g.H;
    const bool tall = W < H;
    // Outer limits of both shapes taken together. Rows use them where no usable gap lies between
    // the shapes and the line has to pass outside the pair.
    const i32 minT = St < Et ? St : Et, minL = Sl < El ? Sl : El;
    const i32 maxB = Sb > Eb ? Sb : Eb, maxR = Sr > Er ? Sr : Er;
    // Middle lines of the gaps between the shapes: mT when the end shape is above the start shape,
    // mB when it is below, mL when it is to the left, mR when it is to the right. With Sb = 100
    // and Et = 160, mB is 130. If the shapes overlap in that direction the value is no gap at all,
    // so rows mostly test for one before using it.
    const i32 mT = (Eb + St) / 2, mB = (Sb + Et) / 2, mL = (Er + Sl) / 2, mR = (Sr + El) / 2;
    // clang-format off
    if (!g.startJoined && !g.endJoined) {
                // With both ends free the line first runs along the longer dimension of the box
                // and bends halfway. Rotation and flips must reproduce the direction from start to
                // end as GetConnectorBox reads it: 180 starts at the bottom right and heads for
                // the top left, and flipV swaps top and bottom for an end that lies lower. The
                // same agreement holds in the tables below, and a new row has to keep it, or the
                // connector's ends would change places.
                if (!tall && (ex < sx)) return Route{34, 180, false, (ey >= sy), 10800, 0, 0};
                if (!tall && (ex >= sx)) return Route{34, 0, false, (sy > ey), 10800, 0, 0};
                if (tall && (ey < sy)) return Route{34, 270, (sx > ex), false, 10800, 0, 0};
                if (tall && (ey >= sy)) return Route{34, 90, (ex >= sx), false, 10800, 0, 0};
        return kStart;
    }
    // Only the end is joined here. The free start has no side to leave from, so the shape of the
    // box picks the first direction: vertical (90 or 270) when tall, otherwise horizontal (0 or
    // 180). The joined side then decides how the line must arrive. For quarter turns a1 and a3 are
    // scaled by H and a2 by W, and for 0 and 180 the other way round, since the first segment
    // follows the rotated axis.
    if (!g.startJoined) {
        switch (g.endSide) {
            case kSideTop: {
                // The start is above the end, so the line can drop straight onto the top edge,
                // bending halfway between the start and the shape. With sy = 0, Et = 100 and H =
                // 100 the distance is 50 and a1 is 10800.
                if (tall && (sy <= ey)) return Route{34, 90, (sx <= ex), false, f((Et - sy)/2, H), 0, 0};
                // The start is below the shape and within its width, so a straight climb would run
                // through it. The line rises half the gap below the shape, steps right past Er,
                // climbs to 24 pixels above Et and comes down on the top. The sideways step leads
                // away from the end, hence the minus on a2.
                if (tall && (sy > ey) && (ex < sx) && (sx <= Er)) return Route{36, 270, true, false, f((sy - Eb)/2, H), -f(Er - sx + 24, W), f(ey - Et + H + 24, H)};
                // The start is already clear of the shape's right edge, so one bend above the
                // shape is enough. ey - Et + H + 24 is the way from the start to 24 pixels above
                // the top: with ey = Et and H = 200 it is 224, which gives 24192, past the end of
                // the box.
                if (tall && (sy > ey) && (ex < sx) && (sx > Er)) return Route{34, 270, true, false, f(ey - Et + H + 24, H), 0, 0};
                if (tall && (sy > ey) && (ex >= sx) && (El <= sx)) return Route{36, 270, false, false, f((sy - Eb)/2, H), -f(sx - El + 24, W), f(ey - Et + H + 24, H)};
                if (tall && (sy > ey) && (ex >= sx) && (sx < El)) return Route{34, 270, false, false, f(ey - Et + H + 24, H), 0, 0};
                // The start lies beside the shape, lower than its top edge, so the line goes
                // halfway towards the shape, up over the top by 24 pixels, and then down to the
                // end. The climb is opposite to the direction of the end, so a2 is negative.
                if (!tall && (ex < sx) && (sy <= ey) && (Et < sy)) return Route{35, 180, false, true, f((sx - Er)/2, W), -f(sy - Et + 24, H), 0};
                // A plain elbow reaches the top edge when the start is no lower than that edge.
                // Preset 33 has no adjust value, and RouteBentConnector does not store the 10800
                // given here.
                if (!tall && (ex < sx) && (sy <= ey) && (sy <= Et)) return Route{33, 180, false, true, 10800, 0, 0};
                if (!tall && (ex < sx) && (sy > ey)) return Route{35, 180, false, false, f((sx - Er)/2, W), f(ey - Et + H + 24, H), 0};
                if (!tall && (ex >= sx) && (sy <= ey) && (sy <= Et)) return Route{33, 0, false, false, 10800, 0, 0};
                if (!tall && (ex >= sx) && (sy <= ey) && (sy > Et)) return Route{35, 0, false, false, f((El - sx)/2, W), -f(sy - Et + 24, H), 0};
                if (!tall && (ex >= sx) && (sy > ey)) return Route{35, 0, false, true, f((El - sx)/2, W), f(ey - Et + H + 24, H), 0};
                break;
            }
            case kSideBottom: {
                // These rows mirror the top side vertically: 90 and 270 change roles and Eb
                // replaces Et as the edge to clear.
                if (tall && (ey < sy)) return Route{34, 270, (sx > ex), false, f((sy - Eb)/2, H), 0, 0};
                // H - ey + Eb + 24 is the way down from the start to 24 pixels below the shape.
                // With ey = Eb and H = 100 it is 124, giving 26784, so the line dips below the end
                // and comes back up into the bottom edge.
                if (tall && (ey >= sy) && (ex < sx) && (Er < sx)) return Route{34, 90, false, false, f(H - ey + Eb + 24, H), 0, 0};
                if (tall && (ey >= sy) && (ex < sx) && (sx <= Er)) return Route{36, 90, false, false, f((Et - sy)/2, H), -f(Er - sx + 24, W), f(H - ey + Eb + 24, H)};
                if (tall && (ey >= sy) && (ex >= sx) && (sx < El)) return Route{34, 90, true, false, f(H - ey + Eb + 24, H), 0, 0};
                if (tall && (ey >= sy) && (ex >= sx) && (El <= sx)) return Route{36, 90, true, false, f((Et - sy)/2, H), -f(sx - El + 24, W), f(H - ey + Eb + 24, H)};
                if (!tall && (sx <= ex) && (ey < sy) && (sy < Eb)) return Route{35, 0, false, true, f((El - sx)/2, W), -f(Eb - sy + 24, H), 0};
                if (!tall && (sx <= ex) && (ey < sy) && (Eb <= sy)) return Route{33, 0, false, true, 10800, 0, 0};
                if (!tall && (sx <= ex) && (ey >= sy)) return Route{35, 0, false, false, f((El - sx)/2, W), f(H - ey + Eb + 24, H), 0};
                if (!tall && (sx > ex) && (ey < sy) && (sy < Eb)) return Route{35, 180, false, false, f((sx - Er)/2, W), -f(Eb - sy + 24, H), 0};
                if (!tall && (sx > ex) && (ey < sy) && (Eb <= sy)) return Route{33, 180, false, false, 10800, 0, 0};
                if (!tall && (sx > ex) && (ey >= sy)) return Route{35, 180, false, true, f((sx - Er)/2, W), f(H - ey + Eb + 24, H), 0};
                break;
            }
            case kSideLeft: {
                // The start is left of the end, so the line enters the left edge directly, with
                // its bend halfway between the start and El.
                if (!tall && (sx <= ex)) return Route{34, 0, false, (sy > ey), f((El - sx)/2, W), 0, 0};
                // The end is on the far side of the shape and the start is level with it. The line
                // stops halfway before the right edge, passes 24 pixels under the shape, goes on
                // to 24 pixels left of El and turns back into the left edge. When the start is
                // below Eb, the next row manages with a single bend.
                if (!tall && (sx > ex) && (ey < sy) && (sy <= Eb)) return Route{36, 180, false, false, f((sx - Er)/2, W), -f(Eb - sy + 24, H), f(ex - El + W + 24, W)};
                if (!tall && (sx > ex) && (ey < sy) && (Eb < sy)) return Route{34, 180, false, false, f(ex - El + W + 24, W), 0, 0};
                if (!tall && (sx > ex) && (ey >= sy) && (Et <= sy)) return Route{36, 180, false, true, f((sx - Er)/2, W), -f(sy - Et + 24, H), f(ex - El + W + 24, W)};
                if (!tall && (sx > ex) && (ey >= sy) && (sy < Et)) return Route{34, 180, false, true, f(ex - El + W + 24, W), 0, 0};
                // In a tall box the line climbs first, so it turns in the gap under the shape,
                // goes left past El and enters from there. The later rows need the negative a2
                // only when the start is right of El while the end lies on the other side of it.
                if (tall && (ey < sy) && (ex < sx)) return Route{35, 270, true, false, f((sy - Eb)/2, H), f(ex - El + W + 24, W), 0};
                if (tall && (ey < sy) && (ex >= sx) && (El < sx)) return Route{35, 270, false, false, f((sy - Eb)/2, H), -f(sx - El + 24, W), 0};
                if (tall && (ey < sy) && (ex >= sx) && (sx <= El)) return Route{33, 270, false, false, 10800, 0, 0};
                if (tall && (ey >= sy) && (ex < sx)) return Route{35, 90, false, false, f((Et - sy)/2, H), f(ex - El + W + 24, W), 0};
                if (tall && (ey >= sy) && (ex >= sx) && (El < sx)) return Route{35, 90, true, false, f((Et - sy)/2, H), -f(sx - El + 24, W), 0};
                if (tall && (ey >= sy) && (ex >= sx) && (sx <= El)) return Route{33, 90, true, false, 10800, 0, 0};
                break;
            }
            case kSideRight: {
                // These rows mirror the left side horizontally, with Er as the edge to clear. W -
                // ex + Er + 24 is the way from the start to 24 pixels right of the shape.
                if (!tall && (ex < sx)) return Route{34, 180, false, (ey >= sy), f((sx - Er)/2, W), 0, 0};
                if (!tall && (ex >= sx) && (ey < sy) && (sy <= Eb)) return Route{36, 0, false, true, f((El - sx)/2, W), -f(Eb - sy + 24, H), f(W - ex + Er + 24, W)};
                if (!tall && (ex >= sx) && (ey < sy) && (Eb < sy)) return Route{34, 0, false, true, f(W - ex + Er + 24, W), 0, 0};
                if (!tall && (ex >= sx) && (ey >= sy) && (Et <= sy)) return Route{36, 0, false, false, f((El - sx)/2, W), -f(sy - Et + 24, H), f(W - ex + Er + 24, W)};
                if (!tall && (ex >= sx) && (ey >= sy) && (sy < Et)) return Route{34, 0, false, false, f(W - ex + Er + 24, W), 0, 0};
                if (tall && (ey < sy) && (sx <= ex)) return Route{35, 270, false, false, f((sy - Eb)/2, H), f(W - ex + Er + 24, W), 0};
                if (tall && (ey < sy) && (sx > ex) && (sx < Er)) return Route{35, 270, true, false, f((sy - Eb)/2, H), -f(Er - sx + 24, W), 0};
                if (tall && (ey < sy) && (sx > ex) && (Er <= sx)) return Route{33, 270, true, false, 10800, 0, 0};
                if (tall && (ey >= sy) && (sx <= ex)) return Route{35, 90, true, false, f((Et - sy)/2, H), f(W - ex + Er + 24, W), 0};
                if (tall && (ey >= sy) && (sx > ex) && (sx < Er)) return Route{35, 90, false, false, f((Et - sy)/2, H), -f(Er - sx + 24, W), 0};
                if (tall && (ey >= sy) && (sx > ex) && (Er <= sx)) return Route{33, 90, false, false, 10800, 0, 0};
                break;
            }
        }
    }
    // Only the start is joined here. The line must leave through the joined side, so each side
    // fixes the rotation: top 270, bottom 90, left 180, right 0. When the end lies the other way,
    // a flip turns the frame towards it and a negative a1 still takes the first segment out of the
    // shape.
    if (!g.endJoined) {
        switch (g.startSide) {
            case kSideTop: {
                // The bend lies midway between the top of the start shape and the free end. With
                // the start 10 pixels below St and H = 100 the distance is 55, which gives 11880.
                if (tall && (ey < sy)) return Route{34, 270, (sx > ex), false, f((sy - St + H)/2, H), 0, 0};
                // The end is below but left of the shape, so the line rises 24 pixels above St,
                // crosses over to the end's column and drops. With sy = St and H = 120, a1 is
                // -4320.
                if (tall && (ey >= sy) && (ex < sx) && (ex < Sl)) return Route{34, 270, true, true, -f(sy - St + 24, H), 0, 0};
                // The end is below the shape and within its width, so dropping in its column would
                // cut through the shape. The line goes over the top, down 24 pixels left of Sl,
                // and crosses back midway between Sb and the end.
                if (tall && (ey >= sy) && (ex < sx) && (Sl <= ex)) return Route{36, 270, true, true, -f(sy - St + 24, H), f(sx - Sl + 24, W), f((Sb - sy + H)/2, H)};
                if (tall && (ey >= sy) && (ex >= sx) && (Sr < ex)) return Route{34, 270, false, true, -f(sy - St + 24, H), 0, 0};
                if (tall && (ey >= sy) && (ex >= sx) && (ex <= Sr)) return Route{36, 270, false, true, -f(sy - St + 24, H), f(Sr - sx + 24, W), f((Sb - sy + H)/2, H)};
                if (!tall && (ex < sx) && (sy <= ey)) return Route{35, 270, true, true, -f(sy - St + 24, H), f((sx - Sl + W)/2, W), 0};
                // The end is higher than the start but still lower than the shape's top edge. The
                // line clears St by 24 pixels, turns down midway between Sl and the end, and then
                // runs sideways to it. At or above St, the elbow of the next row suffices.
                if (!tall && (ex < sx) && (sy > ey) && (St < ey)) return Route{35, 270, true, false, f(ey - St + H + 24, H), f((sx - Sl + W)/2, W), 0};
                if (!tall && (ex < sx) && (sy > ey) && (ey <= St)) return Route{33, 270, true, false, 10800, 0, 0};
                if (!tall && (ex >= sx) && (sy <= ey)) return Route{35, 270, false, true, -f(sy - St + 24, H), f((Sr - sx + W)/2, W), 0};
                if (!tall && (ex >= sx) && (sy > ey) && (St < ey)) return Route{35, 270, false, false, f(ey - St + H + 24, H), f((Sr - sx + W)/2, W), 0};
                if (!tall && (ex >= sx) && (sy > ey) && (ey <= St)) return Route{33, 270, false, false, 10800, 0, 0};
                break;
            }
            case kSideBottom: {
                // The mirror image of the top side: the line leaves downwards, Sb is the edge to
                // clear, and the sideways choices between Sl and Sr stay the same.
                if (tall && (sy <= ey)) return Route{34, 90, (ex >= sx), false, f((Sb - sy + H)/2, H), 0, 0};
                if (tall && (sy > ey) && (ex < sx) && (ex < Sl)) return Route{34, 90, false, true, -f(Sb - sy + 24, H), 0, 0};
                if (tall && (sy > ey) && (ex < sx) && (Sl <= ex)) return Route{36, 90, false, true, -f(Sb - sy + 24, H), f(sx - Sl + 24, W), f((sy - St + H)/2, H)};
                if (tall && (sy > ey) && (ex >= sx) && (Sr < ex)) return Route{34, 90, true, true, -f(Sb - sy + 24, H), 0, 0};
                if (tall && (sy > ey) && (ex >= sx) && (ex <= Sr)) return Route{36, 90, true, true, -f(Sb - sy + 24, H), f(Sr - sx + 24, W), f((sy - St + H)/2, H)};
                if (!tall && (ex < sx) && (ey < sy)) return Route{35, 90, false, true, -f(Sb - sy + 24, H), f((sx - Sl + W)/2, W), 0};
                if (!tall && (ex < sx) && (ey >= sy) && (ey < Sb)) return Route{35, 90, false, false, f(Sb - sy + 24, H), f((sx - Sl + W)/2, W), 0};
                if (!tall && (ex < sx) && (ey >= sy) && (Sb <= ey)) return Route{33, 90, false, false, 10800, 0, 0};
                if (!tall && (ex >= sx) && (ey < sy)) return Route{35, 90, true, true, -f(Sb - sy + 24, H), f((Sr - sx + W)/2, W), 0};
                if (!tall && (ex >= sx) && (ey >= sy) && (ey < Sb)) return Route{35, 90, true, false, f(Sb - sy + 24, H), f((Sr - sx + W)/2, W), 0};
                if (!tall && (ex >= sx) && (ey >= sy) && (Sb <= ey)) return Route{33, 90, true, false, 10800, 0, 0};
                break;
            }
            case kSideLeft: {
                if (tall && (ey < sy) && (sx <= ex)) return Route{35, 180, true, false, -f(sx - Sl + 24, W), f((sy - St + H)/2, H), 0};
                // An elbow is possible only once the end is at or beyond the left edge. Nearer
                // than that, the next row first moves 24 pixels out past Sl and then comes back to
                // the end.
                if (tall && (ey < sy) && (sx > ex) && (ex <= Sl)) return Route{33, 180, false, false, 10800, 0, 0};
                if (tall && (ey < sy) && (sx > ex) && (Sl < ex)) return Route{35, 180, false, false, f(sx - Sl + 24, W), f((sy - St + H)/2, H), 0};
                if (tall && (ey >= sy) && (ex < sx) && (ex <= Sl)) return Route{33, 180, false, true, 10800, 0, 0};
                if (tall && (ey >= sy) && (ex < sx) && (Sl < ex)) return Route{35, 180, false, true, f(sx - Sl + 24, W), f((Sb - sy + H)/2, H), 0};
                if (tall && (ey >= sy) && (ex >= sx)) return Route{35, 180, true, true, -f(sx - Sl + 24, W), f((Sb - sy + H)/2, H), 0};
                if (!tall && (ex < sx)) return Route{34, 180, false, (ey >= sy), f((sx - Sl + W)/2, W), 0, 0};
                if (!tall && (ex >= sx) && (ey < sy) && (ey < St)) return Route{34, 180, true, false, -f(sx - Sl + 24, W), 0, 0};
                // The end is behind the shape and within its height. The line leaves to the left,
                // rises 24 pixels above St, crosses over the shape and comes down midway between
                // Sr and the end. If the end is above St, the single bend of the row before is
                // enough.
                if (!tall && (ex >= sx) && (ey < sy) && (St <= ey)) return Route{36, 180, true, false, -f(sx - Sl + 24, W), f(sy - St + 24, H), f((Sr - sx + W)/2, W)};
                if (!tall && (ex >= sx) && (ey >= sy) && (Sb < ey)) return Route{34, 180, true, true, -f(sx - Sl + 24, W), 0, 0};
                if (!tall && (ex >= sx) && (ey >= sy) && (ey <= Sb)) return Route{36, 180, true, true, -f(sx - Sl + 24, W), f(Sb - sy + 24, H), f((Sr - sx + W)/2, W)};
                break;
            }
            case kSideRight: {
                // The right side mirrors the left one: Sr is the edge to leave by, and a negative
                // a1 appears when the end lies left of the start.
                if (tall && (ey < sy) && (ex < sx)) return Route{35, 0, true, true, -f(Sr - sx + 24, W), f((sy - St + H)/2, H), 0};
                if (tall && (ey < sy) && (ex >= sx) && (ex < Sr)) return Route{35, 0, false, true, f(Sr - sx + 24, W), f((sy - St + H)/2, H), 0};
                if (tall && (ey < sy) && (ex >= sx) && (Sr <= ex)) return Route{33, 0, false, true, 10800, 0, 0};
                if (tall && (ey >= sy) && (ex < sx)) return Route{35, 0, true, false, -f(Sr - sx + 24, W), f((Sb - sy + H)/2, H), 0};
                if (tall && (ey >= sy) && (ex >= sx) && (ex < Sr)) return Route{35, 0, false, false, f(Sr - sx + 24, W), f((Sb - sy + H)/2, H), 0};
                if (tall && (ey >= sy) && (ex >= sx) && (Sr <= ex)) return Route{33, 0, false, false, 10800, 0, 0};
                if (!tall && (sx <= ex)) return Route{34, 0, false, (sy > ey), f((Sr - sx + W)/2, W), 0, 0};
                if (!tall && (sx > ex) && (ey < sy) && (ey < St)) return Route{34, 0, true, true, -f(Sr - sx + 24, W), 0, 0};
                if (!tall && (sx > ex) && (ey < sy) && (St <= ey)) return Route{36, 0, true, true, -f(Sr - sx + 24, W), f(sy - St + 24, H), f((sx - Sl + W)/2, W)};
                if (!tall && (sx > ex) && (ey >= sy) && (Sb < ey)) return Route{34, 0, true, false, -f(Sr - sx + 24, W), 0, 0};
                if (!tall && (sx > ex) && (ey >= sy) && (ey <= Sb)) return Route{36, 0, true, false, -f(Sr - sx + 24, W), f(Sb - sy + 24, H), f((sx - Sl + W)/2, W)};
                break;
            }
        }
    }
    {
        // Both ends are joined, so the two sides alone fix the directions and the shape of the box
        // no longer matters. The product gives each pair of sides its own label as long as the
        // side values differ by less than 4. The first segment leaves the start side as in the
        // table before, and a row takes a gap line where the shapes leave room and an outer limit
        // where they do not.
        switch (g.startSide * 4 + g.endSide) {
            case kSideTop * 4 + kSideTop: {
                // The start shape is under the end shape, so the line turns in the gap between
                // them, passes right of Er and comes down on the top from above.
                if ((ex < sx) && (ey <= sy) && (sx <= Er)) return Route{36, 270, true, false, f(sy - mT, H), -f(Er - sx + 24, W), f(sy - Et + 24, H)};
                // Both tops can be reached from one level 24 pixels above the higher of them. With
                // sy = 100, minT = 40 and H = 50 the distance is 84, giving 36288.
                if ((ex < sx) && (ey <= sy) && (Er < sx)) return Route{34, 270, true, false, f(sy - minT + 24, H), 0, 0};
                if ((ex < sx) && (ey > sy) && (Sl <= ex)) return Route{36, 270, true, true, -f(sy - St + 24, H), f(sx - Sl + 24, W), f(mB - sy, H)};
                if ((ex < sx) && (ey > sy) && (ex < Sl)) return Route{34, 270, true, true, -f(sy - minT + 24, H), 0, 0};
                if ((ex >= sx) && (ey <= sy) && (sx < El)) return Route{34, 270, false, false, f(sy - minT + 24, H), 0, 0};
                if ((ex >= sx) && (ey <= sy) && (El <= sx)) return Route{36, 270, false, false, f(sy - mT, H), -f(sx - El + 24, W), f(ey - Et + H + 24, H)};
                if ((ex >= sx) && (ey > sy) && (ex <= Sr)) return Route{36, 270, false, true, -f(sy - St + 24, H), f(Sr - sx + 24, W), f(mB - sy, H)};
                if ((ex >= sx) && (ey > sy) && (Sr < ex)) return Route{34, 270, false, true, -f(sy - minT + 24, H), 0, 0};
                break;
            }
            case kSideTop * 4 + kSideBottom: {
                // The line leaves upwards but must arrive from below at a lower end, so it needs a
                // vertical passage. Here it uses the gap between the shapes; the next row, where
                // their widths overlap, goes 24 pixels left of both instead and therefore also has
                // to rise above both.
                if ((sy < ey) && (ex < sx) && (Er < Sl)) return Route{36, 270, true, true, -f(sy - St + 24, H), f(sx - mL, W), f(Eb - sy + 24, H)};
                if ((sy < ey) && (ex < sx) && (Sl <= Er)) return Route{36, 270, true, true, -f(sy - minT + 24, H), f(sx - minL + 24, W), f(Eb - sy + 24, H)};
                if ((sy < ey) && (ex >= sx) && (Sr < El)) return Route{36, 270, false, true, -f(sy - St + 24, H), f(mR - sx, W), f(Eb - sy + 24, H)};
                if ((sy < ey) && (ex >= sx) && (El <= Sr)) return Route{36, 270, false, true, -f(sy - minT + 24, H), f(maxR - sx + 24, W), f(Eb - sy + 24, H)};
                if ((sy >= ey) && (ex < sx) && (St < Eb)) return Route{36, 270, true, false, f(sy - St + 24, H), f(sx - mL, W), -f(Eb - ey + 24, H)};
                // The end shape is wholly above the start shape, so a single bend in the gap does.
                // With St = sy = 200, Eb = 100 and H = 100, mT is 150 and a1 is 10800.
                if ((sy >= ey) && (ex < sx) && (Eb <= St)) return Route{34, 270, true, false, f(sy - mT, H), 0, 0};
                if ((sy >= ey) && (ex >= sx) && (St <= Eb)) return Route{36, 270, false, false, f(sy - St + 24, H), f(mR - sx, W), -f(Eb - sy + 24, H)};
                if ((sy >= ey) && (ex >= sx) && (Eb < St)) return Route{34, 270, false, false, f(sy - mT, H), 0, 0};
                break;
            }
            case kSideTop * 4 + kSideLeft: {
                // The turn is made in the gap when the end shape is wholly above the start shape,
                // and otherwise above both shapes, because the line still has to pass to the left
                // of El.
                if ((ex < sx) && (ey <= sy)) return Route{35, 270, true, false, (Eb < St) ? f(sy - mT, H) : f(sy - minT + 24, H), f(sx - El + 24, W), 0};
                if ((ex < sx) && (ey > sy)) return Route{35, 270, true, true, -f(sy - minT + 24, H), f(sx - minL + 24, W), 0};
                // No column is free between the shapes, so the line goes round to the left of both
                // although the end is to the right. With sx = 100, minL = 60 and W = 40, a2 is
                // -34560.
                if ((ex >= sx) && (sy < ey) && (El <= Sr)) return Route{35, 270, false, true, -f(sy - St + 24, H), -f(sx - minL + 24, W), 0};
                if ((ex >= sx) && (sy < ey) && (Sr < El)) return Route{35, 270, false, true, -f(sy - St + 24, H), f(mR - sx, W), 0};
                if ((ex >= sx) && (ey <= sy) && (ey <= St) && (El < sx)) return Route{35, 270, false, false, f(sy - mT, H), -f(sx - El + 24, W), 0};
                // The elbow needs the end at or above St and the start no further right than El.
                // The rows around it handle the cases where one of these fails.
                if ((ex >= sx) && (ey <= sy) && (ey <= St) && (sx <= El)) return Route{33, 270, false, false, 10800, 0, 0};
                if ((ex >= sx) && (ey <= sy) && (St < ey)) return Route{35, 270, false, false, f(sy - St + 24, H), f(mR - sx, W), 0};
                break;
            }
            case kSideTop * 4 + kSideRight: {
                if ((ex < sx) && (ey <= sy) && (ey <= St) && (sx < Er)) return Route{35, 270, true, false, f(sy - mT, H), -f(Er - sx + 24, W), 0};
                if ((ex < sx) && (ey <= sy) && (ey <= St) && (Er <= sx)) return Route{33, 270, true, false, 10800, 0, 0};
                if ((ex < sx) && (ey <= sy) && (St < ey)) return Route{35, 270, true, false, f(sy - St + 24, H), f(sx - mL, W), 0};
                if ((ex < sx) && (ey > sy) && (Er < Sl)) return Route{35, 270, true, true, -f(sy - St + 24, H), f(sx - mL, W), 0};
                if ((ex < sx) && (ey > sy) && (Sl <= Er)) return Route{35, 270, true, true, -f(sy - St + 24, H), -f(maxR - sx + 24, W), 0};
                if ((ex >= sx) && (ey <= sy)) return Route{35, 270, false, false, (Eb < St) ? f(sy - mT, H) : f(sy - minT + 24, H), f(Er - sx + 24, W), 0};
                if ((ex >= sx) && (ey > sy)) return Route{35, 270, false, true, -f(sy - minT + 24, H), f(maxR - sx + 24, W), 0};
                break;
            }
            case kSideBottom * 4 + kSideTop: {
                // The mirror image of top to bottom: down out of the start shape, up through the
                // gap or round both shapes, and down onto the end's top.
                if ((ey <= sy) && (ex < sx) && (Er < Sl)) return Route{36, 90, false, true, -f(Sb - sy + 24, H), f(sx - mL, W), f(sy - Et + 24, H)};
                if ((ey <= sy) && (ex < sx) && (Sl <= Er)) return Route{36, 90, false, true, -f(maxB - sy + 24, H), f(sx - minL + 24, W), f(sy - Et + 24, H)};
                if ((ey <= sy) && (ex >= sx) && (Sr < El)) return Route{36, 90, true, true, -f(Sb - sy + 24, H), f(mR - sx, W), f(sy - Et + 24, H)};
                if ((ey <= sy) && (ex >= sx) && (El <= Sr)) return Route{36, 90, true, true, -f(maxB - sy + 24, H), f(maxR - sx + 24, W), f(sy - Et + 24, H)};
                if ((ey > sy) && (Sb <= Et)) return Route{34, 90, (sx <= ex), false, f(mB - sy, H), 0, 0};
                // The end is lower than the start, but the shapes share some height, so no level
                // gap exists. The line dips below Sb, climbs between the shapes and comes down
                // from above Et. Et - sy - 24 carries its own sign: with Et = 90, sy = 100 and H =
                // 20 it is -34, giving -36720, a point above the start.
                if ((ey > sy) && (Et < Sb)) return Route{36, 90, (sx <= ex), false, f(Sb - sy + 24, H), (ex < sx) ? f(sx - mL, W) : f(mR - sx, W), f(Et - sy - 24, H)};
                break;
            }
            case kSideBottom * 4 + kSideBottom: {
                if ((ex < sx) && (sy < ey) && (sx <= Er)) return Route{36, 90, false, false, f(mB - sy, H), f(sx - El + 24, W), f(Eb - sy + 24, H)};
                if ((ex < sx) && (sy < ey) && (Er < sx)) return Route{34, 90, false, false, f(maxB - sy + 24, H), 0, 0};
                if ((ex < sx) && (ey <= sy) && (Sl <= ex)) return Route{36, 90, false, true, -f(Sb - sy + 24, H), f(sx - Sl + 24, W), f(sy - mT, H)};
                if ((ex < sx) && (ey <= sy) && (ex < Sl)) return Route{34, 90, false, true, -f(maxB - sy + 24, H), 0, 0};
                // Both bottoms are reached from one level 24 pixels below the lower of them,
                // provided the start is left of the end shape. If it is above that shape, the next
                // row turns in the gap and goes round its left edge.
                if ((ex >= sx) && (sy < ey) && (sx < El)) return Route{34, 90, true, false, f(maxB - sy + 24, H), 0, 0};
                if ((ex >= sx) && (sy < ey) && (El <= sx)) return Route{36, 90, true, false, f(mB - sy, H), -f(sx - El + 24, W), f(Eb - sy + 24, H)};
                if ((ex >= sx) && (ey <= sy) && (ex <= Sr)) return Route{36, 90, true, true, -f(Sb - sy + 24, H), f(Sr - sx + 24, W), f(sy - mT, H)};
                if ((ex >= sx) && (ey <= sy) && (Sr < ex)) return Route{34, 90, true, true, -f(maxB - sy + 24, H), 0, 0};
                break;
            }
            case kSideBottom * 4 + kSideLeft: {
                // Leaves downwards and arrives from the left. With the end to the left and no
                // lower than the start, the line passes below both shapes and left of both.
                if ((ex < sx) && (ey <= sy)) return Route{35, 90, false, true, -f(maxB - sy + 24, H), f(sx - minL + 24, W), 0};
                if ((ex < sx) && (ey > sy) && (Et <= Sb)) return Route{35, 90, false, false, f(maxB - sy + 24, H), f(sx - El + 24, W), 0};
                if ((ex < sx) && (ey > sy) && (Sb < Et)) return Route{35, 90, false, false, f(mB - sy, H), f(sx - El + 24, W), 0};
                if ((ex >= sx) && (ey <= sy) && (El <= Sr)) return Route{35, 90, true, true, -f(Sb - sy + 24, H), -f(sx - minL + 24, W), 0};
                if ((ex >= sx) && (ey <= sy) && (Sr < El)) return Route{35, 90, true, true, -f(Sb - sy + 24, H), f(mR - sx, W), 0};
                if ((ex >= sx) && (ey > sy) && (ey < Sb)) return Route{35, 90, true, false, f(Sb - sy + 24, H), f(mR - sx, W), 0};
                if ((ex >= sx) && (ey > sy) && (Sb <= ey) && (sx <= El)) return Route{33, 90, true, false, 10800, 0, 0};
                // El - sx - 24 is already negative because El is left of the start, so no minus is
                // written in front. With El = 80, sx = 100 and W = 40 it is -44, giving -23760: a
                // step left past the shape, away from the end.
                if ((ex >= sx) && (ey > sy) && (Sb <= ey) && (El < sx)) return Route{35, 90, true, false, f(mB - sy, H), f(El - sx - 24, W), 0};
                break;
            }
            case kSideBottom * 4 + kSideRight: {
                // The counterpart of bottom to left, with Er and maxR in place of El and minL, and
                // the sideways directions exchanged.
                if ((sx <= ex) && (ey <= sy)) return Route{35, 90, true, true, -f(maxB - sy + 24, H), f(maxR - sx + 24, W), 0};
                if ((sx <= ex) && (ey > sy) && (Et <= Sb)) return Route{35, 90, true, false, f(maxB - sy + 24, H), f(Er - sx + 24, W), 0};
                if ((sx <= ex) && (ey > sy) && (Sb < Et)) return Route{35, 90, true, false, f(mB - sy, H), f(Er - sx + 24, W), 0};
                if ((sx > ex) && (ey <= sy) && (Er < Sl)) return Route{35, 90, false, true, -f(Sb - sy + 24, H), f(sx - mL, W), 0};
                if ((sx > ex) && (ey <= sy) && (Sl <= Er)) return Route{35, 90, false, true, -f(Sb - sy + 24, H), -f(maxR - sx + 24, W), 0};
                if ((sx > ex) && (ey > sy) && (sx < Er)) return Route{35, 90, false, false, f(mB - sy, H), -f(Er - sx + 24, W), 0};
                if ((sx > ex) && (ey > sy) && (Er <= sx) && (ey < Sb)) return Route{35, 90, false, false, f(Sb - sy + 24, H), f(sx - mL, W), 0};
                if ((sx > ex) && (ey > sy) && (Er <= sx) && (Sb <= ey)) return Route{33, 90, false, false, 10800, 0, 0};
                break;
            }
            case kSideLeft * 4 + kSideTop: {
                if ((ex < sx) && (ey <= sy)) return Route{35, 180, false, false, (Er < Sl) ? f(sx - mL, W) : f(sx - minL + 24, W), f(sy - Et + 24, H), 0};
                // The elbow needs the end at or beyond Sl and the start no lower than Et. If the
                // start is lower, the next row goes up through the gap to get above the end shape
                // first.
                if ((ex < sx) && (ey > sy) && (ex <= Sl) && (sy <= Et)) return Route{33, 180, false, true, 10800, 0, 0};
                if ((ex < sx) && (ey > sy) && (ex <= Sl) && (Et < sy)) return Route{35, 180, false, true, f(sx - mL, W), -f(sy - Et + 24, H), 0};
                // The end lies below and within the width of the start shape. The line steps out
                // past Sl, goes down to the middle line mB and crosses there to the end's column.
                if ((ex < sx) && (ey > sy) && (Sl < ex)) return Route{35, 180, false, true, f(sx - Sl + 24, W), f(mB - sy, H), 0};
                if ((ex >= sx) && (ey <= sy)) return Route{35, 180, true, false, -f(sx - minL + 24, W), f(sy - minT + 24, H), 0};
                // With no level gap between the shapes, the line leaves to the left and passes
                // above both to reach the end's top from the right order of directions; a1 and a2
                // both lead away from the end and are negative. If there is a gap below the start
                // shape, the next row crosses in it.
                if ((ex >= sx) && (ey > sy) && (Et <= Sb)) return Route{35, 180, true, true, -f(sx - Sl + 24, W), -f(sy - minT + 24, H), 0};
                if ((ex >= sx) && (ey > sy) && (Sb < Et)) return Route{35, 180, true, true, -f(sx - Sl + 24, W), f(mB - sy, H), 0};
                break;
            }
            case kSideLeft * 4 + kSideBottom: {
                // mL is left of the start when the gap exists, so negating mL - sx gives a
                // positive distance to the left, the same sense as the other branch.
                if ((ex < sx) && (sy < ey)) return Route{35, 180, false, true, (Er < Sl) ? -f(mL - sx, W) : f(sx - minL + 24, W), f(Eb - sy + 24, H), 0};
                if ((ex < sx) && (ey <= sy) && (sy < Eb)) return Route{35, 180, false, false, f(sx - mL, W), -f(Eb - sy + 24, H), 0};
                if ((ex < sx) && (ey <= sy) && (Eb <= sy) && (ex <= Sl)) return Route{33, 180, false, false, 10800, 0, 0};
                if ((ex < sx) && (ey <= sy) && (Eb <= sy) && (Sl < ex)) return Route{35, 180, false, false, f(sx - Sl + 24, W), f(sy - mT, H), 0};
                if ((ex >= sx) && (sy < ey)) return Route{35, 180, true, true, -f(sx - minL + 24, W), f(maxB - sy + 24, H), 0};
                if ((ex >= sx) && (ey <= sy) && (St <= Eb)) return Route{35, 180, true, false, -f(sx - Sl + 24, W), -f(maxB - sy + 24, H), 0};
                if ((ex >= sx) && (ey <= sy) && (Eb < St)) return Route{35, 180, true, false, -f(sx - Sl + 24, W), f(sy - mT, H), 0};
                break;
            }
            case kSideLeft * 4 + kSideLeft: {
                // Both left edges are reached from one column 24 pixels left of the shape that
                // extends furthest left.
                if ((ex < sx) && (sy < ey) && (sy < Et)) return Route{34, 180, false, true, f(sx - minL + 24, W), 0, 0};
                if ((ex < sx) && (sy < ey) && (Et <= sy)) return Route{36, 180, false, true, f(sx - mL, W), -f(sy - Et + 24, H), f(sx - El + 24, W)};
                if ((ex < sx) && (ey <= sy) && (Eb < sy)) return Route{34, 180, false, false, f(sx - minL + 24, W), 0, 0};
                if ((ex < sx) && (ey <= sy) && (sy <= Eb)) return Route{36, 180, false, false, f(sx - mL, W), -f(Eb - sy + 24, H), f(sx - El + 24, W)};
                if ((ex >= sx) && (sy < ey) && (ey <= Sb)) return Route{36, 180, true, true, -f(sx - Sl + 24, W), f(sy - St + 24, H), f(mR - sx, W)};
                if ((ex >= sx) && (sy < ey) && (Sb < ey)) return Route{34, 180, true, true, -f(sx - minL + 24, W), 0, 0};
                if ((ex >= sx) && (ey <= sy) && (St <= ey)) return Route{36, 180, true, false, -f(sx - Sl + 24, W), f(sy - St + 24, H), f(mR - sx, W)};
                if ((ex >= sx) && (ey <= sy) && (ey < St)) return Route{34, 180, true, false, -f(sx - minL + 24, W), 0, 0};
                break;
            }
            case kSideLeft * 4 + kSideRight: {
                // The shapes overlap in width or the end shape reaches past Sl, so there is no
                // free column for a single bend. The line steps out left of Sl, crosses on the
                // middle line above or below, and comes in from 24 pixels right of Er. The next
                // row needs only the gap column.
                if ((ex < sx) && (Sl < Er)) return Route{36, 180, false, (sy < ey), f(sx - Sl + 24, W), (sy < ey) ? f(mB - sy, H) : f(sy - mT, H), -f(Er - sx + 24, W)};
                if ((ex < sx) && (Er <= Sl)) return Route{34, 180, false, (sy < ey), f(sx - mL, W), 0, 0};
                if ((ex >= sx) && (sy < ey) && (Et <= Sb)) return Route{36, 180, true, true, -f(sx - minL + 24, W), f(maxB - sy + 24, H), f(Er - sx + 24, W)};
                if ((ex >= sx) && (sy < ey) && (Sb < Et)) return Route{36, 180, true, true, -f(sx - Sl + 24, W), f(mB - sy, H), f(Er - sx + 24, W)};
                if ((ex >= sx) && (ey <= sy) && (Eb < St)) return Route{36, 180, true, false, -f(sx - Sl + 24, W), f(sy - mT, H), f(Er - sx + 24, W)};
                if ((ex >= sx) && (ey <= sy) && (St <= Eb)) return Route{36, 180, true, false, -f(sx - minL + 24, W), f(sy - minT + 24, H), f(Er - sx + 24, W)};
                break;
            }
            case kSideRight * 4 + kSideTop: {
                // The end is up and to the left, so the line passes right of both shapes and above
                // both before coming down on the end's top.
                if ((ex < sx) && (ey <= sy)) return Route{35, 0, true, true, -f(maxR - sx + 24, W), f(sy - minT + 24, H), 0};
                if ((ex < sx) && (ey > sy) && (Et <= Sb)) return Route{35, 0, true, false, -f(Sr - sx + 24, W), -f(sy - minT + 24, H), 0};
                if ((ex < sx) && (ey > sy) && (Sb < Et)) return Route{35, 0, true, false, -f(Sr - sx + 24, W), f(mB - sy, H), 0};
                if ((ex >= sx) && (ey <= sy)) return Route{35, 0, false, true, (Sr < El) ? f(mR - sx, W) : f(maxR - sx + 24, W), f(sy - Et + 24, H), 0};
                // The elbow needs the end at or beyond Sr. Nearer than that, the next row leaves
                // past Sr and crosses back in the gap below the start shape.
                if ((ex >= sx) && (ey > sy) && (sy <= Et) && (Sr <= ex)) return Route{33, 0, false, false, 10800, 0, 0};
                if ((ex >= sx) && (ey > sy) && (sy <= Et) && (ex < Sr)) return Route{35, 0, false, false, f(Sr - sx + 24, W), f(mB - sy, H), 0};
                if ((ex >= sx) && (ey > sy) && (Et < sy)) return Route{35, 0, false, false, f(mR - sx, W), -f(sy - Et + 24, H), 0};
                break;
            }
            case kSideRight * 4 + kSideBottom: {
                // The start is level with the end shape and above its bottom edge, so the line
                // goes down through the gap and turns 24 pixels below Eb. Once the start is at or
                // below Eb, the elbow of the next row is enough.
                if ((sx <= ex) && (ey <= sy) && (sy < Eb)) return Route{35, 0, false, true, f(mR - sx, W), -f(Eb - sy + 24, H), 0};
                if ((sx <= ex) && (ey <= sy) && (Eb <= sy)) return Route{33, 0, false, true, 10800, 0, 0};
                if ((sx <= ex) && (ey > sy)) return Route{35, 0, false, false, (Sr < El) ? f(mR - sx, W) : f(maxR - sx + 24, W), f(Eb - sy + 24, H), 0};
                if ((sx > ex) && (sy < ey)) return Route{35, 0, true, false, -f(maxR - sx + 24, W), f(maxB - sy + 24, H), 0};
                if ((sx > ex) && (ey <= sy) && (St <= Eb)) return Route{35, 0, true, true, -f(Sr - sx + 24, W), -f(maxB - sy + 24, H), 0};
                if ((sx > ex) && (ey <= sy) && (Eb < St)) return Route{35, 0, true, true, -f(Sr - sx + 24, W), f(sy - mT, H), 0};
                break;
            }
            case kSideRight * 4 + kSideLeft: {
                if ((sx <= ex) && (El < Sr)) return Route{36, 0, false, (ey <= sy), f(Sr - sx + 24, W), (sy < ey) ? f(mB - sy, H) : f(sy - mT, H), f(El - sx - 24, W)};
                // The usual case of two shapes side by side: one bend in the middle of the gap.
                // With sx = Sr = 100, El = 200 and W = 100, mR is 150 and a1 is 10800.
                if ((sx <= ex) && (Sr <= El)) return Route{34, 0, false, (ey <= sy), f(mR - sx, W), 0, 0};
                // The end is behind the start and the shapes share some height, so the line loops
                // right of both, below both and back to 24 pixels left of El. When a gap lies
                // between them, the following rows cross in it instead.
                if ((sx > ex) && (sy < ey) && (Et <= Sb)) return Route{36, 0, true, false, -f(maxR - sx + 24, W), f(maxB - sy + 24, H), f(sx - El + 24, W)};
                if ((sx > ex) && (sy < ey) && (Sb < Et)) return Route{36, 0, true, false, -f(Sr - sx + 24, W), f(mB - sy, H), f(sx - El + 24, W)};
                if ((sx > ex) && (ey <= sy) && (Eb < St)) return Route{36, 0, true, true, -f(Sr - sx + 24, W), f(sy - mT, H), f(sx - El + 24, W)};
                if ((sx > ex) && (ey <= sy) && (St <= Eb)) return Route{36, 0, true, true, -f(maxR - sx + 24, W), f(sy - minT + 24, H), f(sx - El + 24, W)};
                break;
            }
            case kSideRight * 4 + kSideRight: {
                if ((sx <= ex) && (sy < ey) && (sy < Et)) return Route{34, 0, false, false, f(maxR - sx + 24, W), 0, 0};
                if ((sx <= ex) && (sy < ey) && (Et <= sy)) return Route{36, 0, false, false, f(mR - sx, W), -f(sy - Et + 24, H), f(Er - sx + 24, W)};
                if ((sx <= ex) && (ey <= sy) && (Eb < sy)) return Route{34, 0, false, true, f(maxR - sx + 24, W), 0, 0};
                if ((sx <= ex) && (ey <= sy) && (sy <= Eb)) return Route{36, 0, false, true, f(mR - sx, W), -f(Eb - sy + 24, H), f(Er - sx + 24, W)};
                // The end lies left of the start and no lower than Sb. The line leaves to the
                // right, passes 24 pixels under the start shape and rises in the gap, so that it
                // arrives at the end's right edge without cutting through the shape.
                if ((sx > ex) && (sy < ey) && (ey <= Sb)) return Route{36, 0, true, false, -f(Sr - sx + 24, W), f(Sb - sy + 24, H), f(sx - mL, W)};
                if ((sx > ex) && (sy < ey) && (Sb < ey)) return Route{34, 0, true, false, -f(maxR - sx + 24, W), 0, 0};
                if ((sx > ex) && (ey <= sy) && (St <= ey)) return Route{36, 0, true, true, -f(Sr - sx + 24, W), f(sy - St + 24, H), f(sx - mL, W)};
                if ((sx > ex) && (ey <= sy) && (ey < St)) return Route{34, 0, true, true, -f(maxR - sx + 24, W), 0, 0};
                break;
            }
        }
    }
    // The rows of each case cover every order of the coordinates, so this fallback serves only a
    // side value that matches no case.
    return kStart;

    // clang-format on
}

// Linear search that returns the first match. Id 0 stands for no shape and is never looked up,
// which is how a free connector end comes out as null. The index, when asked for, is -1 unless an
// object is found. The object stays in the grid's list, so the pointer is for use and not for
// release.
DrawingObject* FindObjectByShapeId(const SheetGrid* grid, u32 shapeId, i32* index) {
    if (index != nullptr) *index = -1;
    if (grid == nullptr || shapeId == 0) return nullptr;
    for (i32 i = 0; i < grid->drawingObjects.count; ++i)
        if (grid->drawingObjects.data[i]->shapeId == shapeId) {
            if (index != nullptr) *index = i;
            return grid->drawingObjects.data[i];
        }
    return nullptr;
}

// Recovers which corners are the start (left, top) and the end (right, bottom) from rotation and
// flips. The result is a pair of points and not a normal rectangle: left may exceed right. A
// connector at 90 degrees starts at the top right, and flipH on top of that moves its start to the
// top left. The flips must come after the rotation, since they exchange the corners it has chosen.
void GetConnectorBox(const DrawingObject* obj, const RECT* r, RECT* box) {
    *box = *r;
    if (IsConnectorShape(obj)) {
        switch (Rotation(obj)) {
            case kRot90: *box = RECT{r->right, r->top, r->left, r->bottom}; break;
            case kRot180: *box = RECT{r->right, r->bottom, r->left, r->top}; break;
            case kRot270: *box = RECT{r->left, r->bottom, r->right, r->top}; break;
            default: break;
        }
    }
    if (obj->shapeFlags & ShapeFlipH) {
        const i32 t = box->left;
        box->left = box->right;
        box->right = t;
    }
    if (obj->shapeFlags & ShapeFlipV) {
        const i32 t = box->top;
        box->top = box->bottom;
        box->bottom = t;
    }
}

// Splits the rectangle into thirds and tests top and bottom first, so corners count as top or
// bottom. For a rectangle from 0 to 90 both ways, y up to 30 is top and y from 60 is bottom.
// Between them, x above 30 is right and the rest left, so the centre counts as right. One of the
// four sides always results, even for a point outside.
i32 GetPointSide(const RECT* s, POINT p) {
    if (p.y <= (s->bottom + 2 * s->top) / 3) return kSideTop;
    if (p.y >= (s->top + 2 * s->bottom) / 3) return kSideBottom;
    if (p.x > (s->right + 2 * s->left) / 3) return kSideRight;
    return kSideLeft;
}

// This and the next three functions differ only in the route they append. They share the contract
// of CopyRoute: a large enough buffer from the caller, and 0 when the route is not complete.
i32 GetBentConnector2Points(const DrawingObject* obj, i32 w, i32 h, Point* points) {
    return CopyRoute(obj, w, h, points, AppendBentConnector2Route);
}
i32 GetBentConnector3Points(const DrawingObject* obj, i32 w, i32 h, Point* points) {
    return CopyRoute(obj, w, h, points, AppendBentConnector3Route);
}
i32 GetBentConnector4Points(const DrawingObject* obj, i32 w, i32 h, Point* points) {
    return CopyRoute(obj, w, h, points, AppendBentConnector4Route);
}
i32 GetBentConnector5Points(const DrawingObject* obj, i32 w, i32 h, Point* points) {
    return CopyRoute(obj, w, h, points, AppendBentConnector5Route);
}

// Picks the preset, rotation, flips and adjust values anew from where the ends now lie; the
// object's rectangle stays as it is. Without a grid or a connector rule it returns 0 and changes
// nothing. An end whose shape id is 0 or is not found on the sheet is routed as free.
i32 RouteBentConnector(i32 book, i32 sheet, DrawingObject* obj) {
    SheetGrid* grid = SheetGridOf(SheetAt(book, sheet));
    if (grid == nullptr) return 0;
    const ConnectorRule* rule = ConnectorRuleArrayFind(&grid->connectorRules, obj->shapeId);
    if (rule == nullptr) return 0;
    const DrawingObject* start = FindObjectByShapeId(grid, rule->beginShape, nullptr);
    const DrawingObject* end = FindObjectByShapeId(grid, rule->endShape, nullptr);
    RECT box;
    // The ends must be read before anything is stored below, because they depend on the old
    // rotation and flips that the new route replaces.
    GetConnectorBox(obj, &obj->rect, &box);
    ConnectorGeometry g{};
    g.s = POINT{box.left, box.top};
    g.e = POINT{box.right, box.bottom};
    // The right and bottom edges are exclusive, so the extents are one less than the difference: a
    // rectangle from 10 to 111 gives W = 100.
    g.W = obj->rect.right - obj->rect.left - 1;
    g.H = obj->rect.bottom - obj->rect.top - 1;
    g.startJoined = start != nullptr;
    g.endJoined = end != nullptr;
    if (start != nullptr) {
        g.S = start->rect;
        g.startSide = GetPointSide(&g.S, g.s);
    }
    if (end != nullptr) {
        g.E = end->rect;
        g.endSide = GetPointSide(&g.E, g.e);
    }
    const ConnectorRoute r = ChooseBentConnectorRoute(g);
    obj->presetType = r.preset;
    // Degrees move to the upper 16 bits, the form that Rotation returns and the kRot constants
    // have.
    SetShapeProp(obj, PropRotation, u32(r.rotation) << 16);
    // Only the adjust values the preset uses are written, so values left from an earlier route
    // with more bends stay on the object. Negative values are stored by their bit pattern and must
    // be read back as signed.
    if (r.preset >= 34) SetShapeProp(obj, PropAdjust1, u32(r.a1));
    if (r.preset >= 35) SetShapeProp(obj, PropAdjust1 + 1, u32(r.a2));
    if (r.preset >= 36) SetShapeProp(obj, PropAdjust1 + 2, u32(r.a3));
    // Both old flips are cleared first, otherwise one left from the previous route would combine
    // with the new one and exchange the ends.
    obj->shapeFlags &= ~(ShapeFlipH | ShapeFlipV);
    if (r.flipH) obj->shapeFlags |= ShapeFlipH;
    if (r.flipV) obj->shapeFlags |= ShapeFlipV;
    return 1;
}

// Returns 1 only when a route was stored. An object without a connector style, or with a style
// other than bent or curved, is left alone.
i32 RouteConnector(i32 book, i32 sheet, DrawingObject* obj) {
    u32 style = 0;
    if (obj == nullptr || !GetShapeProp(obj, PropConnectorStyle, &style)) return 0;
    switch (style) {
        case ConnectorBent: return RouteBentConnector(book, sheet, obj);
        case ConnectorCurved: {
            const i32 done = RouteBentConnector(book, sheet, obj);
            // A curved connector uses the same route as a bent one, and its presets 37 to 40
            // follow the bent 33 to 36 in the same order. The addition does not build up over
            // repeated calls, because RouteBentConnector sets a bent preset each time.
            if (done && obj->presetType >= 33) obj->presetType += 4;
            return done;
        }
        default: return 0;
    }
}

// Returns 0 as well when there is no active workbook.
i32 RouteConnectorOnActiveSheet(DrawingObject* obj) {
    const Workbook* b = ActiveBook();
    return b != nullptr ? RouteConnector(CurrentBook, b->activeSheet, obj) : 0;
}

// Records in the connector rule which site the dragged end is glued to, or that it is free. The
// rectangle is not moved: offset tells the caller how far the dragged corner is from the chosen
// site, and it is zero whenever 0 is returned. A release also returns 0 although it changes the
// rule, so 0 does not mean that nothing happened.
i32 AttachConnectorEnd(SheetGrid* grid, DrawingObject* obj, i32 handle, const ConnectionCandidate* candidates,
                       i32 count, POINT* offset) {
    *offset = POINT{};
    if (grid == nullptr || obj == nullptr) return 0;
    // Handles 6 and 8 are the bottom corners, and 3 and 8 the right ones.
    const bool lower = handle == 6 || handle == 8;
    const u32 rot = Rotation(obj);
    // Decides whether the dragged corner is the connector's end or its start, in agreement with
    // GetConnectorBox. Unrotated or at 90 degrees the end is at the bottom; at 180 and 270 it is
    // at the top, and flipV reverses either. At 270 without a flip, handle 6 is therefore the
    // start. Top or bottom settles the matter, so flipH plays no part.
    bool endEnd = rot == kRot180 || rot == kRot270 ? !lower : lower;
    if (obj->shapeFlags & ShapeFlipV) endEnd = !endEnd;
    const RECT& r = obj->rect;
    // The right and bottom edges are exclusive: the corner is the last pixel.
    const POINT corner{handle == 3 || handle == 8 ? r.right - 1 : r.left, lower ? r.bottom - 1 : r.top};
    ConnectorRule* rule = ConnectorRuleArrayFind(&grid->connectorRules, obj->shapeId);
    if (rule == nullptr) return 0;
    if (candidates == nullptr || count <= 0) {
        // Released away from every site: that end is free again.
        if (endEnd) {
            // Shape id 0 makes FindObjectByShapeId return null, so the next routing treats this
            // end as free. The other end keeps its site.
            rule->endShape = 0;
            rule->endSite = -1;
        } else {
            rule->beginShape = 0;
            rule->beginSite = -1;
        }
        return 0;
    }
    i32 best = -1;
    i64 bestD = 0;
    for (i32 k = 0; k < count; ++k) {
        // Squared distances are enough to compare and need no root; they are kept in 64 bits
        // because the square of a large pixel distance does not fit in 32. On a tie the earlier
        // candidate wins: (3, 4) and (5, 0) both give 25.
        const i64 dx = candidates[k].x - corner.x, dy = candidates[k].y - corner.y;
        const i64 d = dx * dx + dy * dy;
        if (best < 0 || d < bestD) {
            best = k;
            bestD = d;
        }
    }
    const ConnectionCandidate& c = candidates[best];
    if (endEnd) {
        rule->endShape = c.shapeId;
        rule->endSite = c.site;
    } else {
        rule->beginShape = c.shapeId;
        rule->beginSite = c.site;
    }
    *offset = POINT{c.x - corner.x, c.y - corner.y};
    return 1;
}
