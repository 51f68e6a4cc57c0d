#!/usr/bin/python3
# Writes the seed inputs of fuzz_formats_ooxml_drawing that nest deep: the
# mode byte with bit 8 set and a repeat count, then "A\0B\0C\0D\0E" (see
# FuzzExpandRepeats), so that a seed of a few hundred bytes stands for a
# drawing part of 35,001 nested groups, each with its own transform, and a
# VML drawing of as many nested groups.  Run once; the seeds are committed.
import os

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "fuzz_formats_ooxml_drawing")

# (35,001 - 1) / 8 = 4375 = 0x1117
COUNT = bytes([0x11, 0x17])


def seed(mode, parts):
    return bytes([mode]) + COUNT + b"\0".join(p.encode() for p in parts)


GROUPS = seed(
    0x08,
    [
        '<xdr:wsDr xmlns:xdr="x" xmlns:a="a"><xdr:twoCellAnchor><xdr:from><xdr:col>1</xdr:col><xdr:row>1</xdr:row>'
        "</xdr:from><xdr:to><xdr:col>3</xdr:col><xdr:row>4</xdr:row></xdr:to>",
        '<xdr:grpSp><xdr:grpSpPr><a:xfrm><a:off x="1" y="1"/><a:ext cx="100" cy="100"/><a:chOff x="0" y="0"/>'
        '<a:chExt cx="50" cy="50"/></a:xfrm></xdr:grpSpPr>',
        '<xdr:sp><xdr:spPr><a:xfrm><a:off x="1" y="1"/><a:ext cx="9" cy="9"/></a:xfrm><a:prstGeom prst="ellipse"/>'
        "</xdr:spPr></xdr:sp>",
        "</xdr:grpSp>",
        "<xdr:clientData/></xdr:twoCellAnchor></xdr:wsDr>",
    ],
)

VML = seed(
    0x0A,
    [
        "<xml>",
        "<v:group>",
        '<v:shape id="_x0000_s1026"><x:ClientData ObjectType="Checkbox"><x:Anchor>5, 0, 5, 0, 7, 0, 6, 0</x:Anchor>'
        "</x:ClientData></v:shape>",
        "</v:group>",
        "</xml>",
    ],
)

os.makedirs(here, exist_ok=True)
for name, data in (("deep_groups.bin", GROUPS), ("deep_vml_groups.bin", VML)):
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
