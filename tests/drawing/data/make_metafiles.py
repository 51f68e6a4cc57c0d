"""Writes sample.emf and sample.wmf, two small metafiles whose records the
drawing tests play and check pixel by pixel.  Run by make_pictures.sh."""
import struct


def emf_record(kind, payload):
    return struct.pack('<II', kind, 8 + len(payload)) + payload


def write_emf(path):
    records = []
    # Brush 1 red, pen 2 black width 1, rectangle (0,0)-(20,15).
    records.append(emf_record(39, struct.pack('<IIII', 1, 0, 0x0000FF, 0)))
    records.append(emf_record(37, struct.pack('<I', 1)))
    records.append(emf_record(38, struct.pack('<IIiiI', 2, 0, 1, 0, 0x000000)))
    records.append(emf_record(37, struct.pack('<I', 2)))
    records.append(emf_record(43, struct.pack('<iiii', 0, 0, 20, 15)))
    # A 2 x 1 DIB (green, blue) stretched over (30,0)-(34,2).
    bmi = struct.pack('<IiiHHIIiiII', 40, 2, 1, 1, 24, 0, 0, 0, 0, 0, 0)
    bits = bytes([0, 255, 0, 255, 0, 0, 0, 0])
    off_bmi = 80
    off_bits = off_bmi + len(bmi)
    body = struct.pack('<iiii', 30, 0, 33, 1)  # bounds
    body += struct.pack('<iiiiii', 30, 0, 0, 0, 2, 1)  # xDest yDest xSrc ySrc cxSrc cySrc
    body += struct.pack('<IIIIII', off_bmi, len(bmi), off_bits, len(bits), 0, 0x00CC0020)
    body += struct.pack('<ii', 4, 2)
    records.append(emf_record(81, body + bmi + bits))
    # Window origin (-20,-15): the next rectangle lands at (20,15)-(30,25);
    # the polyline after it is not shifted.
    records.append(emf_record(10, struct.pack('<ii', -20, -15)))
    records.append(emf_record(39, struct.pack('<IIII', 3, 0, 0x00FF00, 0)))
    records.append(emf_record(37, struct.pack('<I', 3)))
    records.append(emf_record(43, struct.pack('<iiii', 0, 0, 10, 10)))
    records.append(emf_record(38, struct.pack('<IIiiI', 4, 0, 1, 0, 0xFF0000)))
    records.append(emf_record(37, struct.pack('<I', 4)))
    records.append(emf_record(87, struct.pack('<iiiiI', 0, 29, 39, 29, 2) + struct.pack('<hhhh', 0, 29, 39, 29)))
    # Text, for the fuzzer's seed: "Hi" with a font of index 5.
    face = 'DejaVu Sans'.encode('utf-16-le').ljust(64, b'\0')
    logfont = struct.pack('<iiiiiBBBBBBBB', -10, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0) + face
    records.append(emf_record(82, struct.pack('<I', 5) + logfont))
    records.append(emf_record(37, struct.pack('<I', 5)))
    text = struct.pack('<iiiiIff', 0, 0, 0, 0, 1, 1.0, 1.0)
    text += struct.pack('<iiIIIiiiiI', 2, 18, 2, 76, 0, 0, 0, 0, 0, 0)
    text += 'Hi'.encode('utf-16-le')
    records.append(emf_record(84, text))
    records.append(emf_record(14, struct.pack('<III', 0, 16, 20)))
    body = b''.join(records)
    n_bytes = 108 + len(body)
    header = struct.pack('<II', 1, 108)
    header += struct.pack('<iiii', 0, 0, 39, 29)  # bounds
    header += struct.pack('<iiii', 0, 0, 400, 300)  # frame, 0.01 mm
    header += struct.pack('<IIIIHHIII', 0x464D4520, 0x10000, n_bytes, len(records) + 1, 6, 0, 0, 0, 0)
    header += struct.pack('<iiii', 1000, 1000, 100, 100)  # device pixels and millimetres
    header += struct.pack('<IIIii', 0, 0, 0, 100000, 100000)
    assert len(header) == 108
    with open(path, 'wb') as f:
        f.write(header + body)


def wmf_record(function, payload):
    assert len(payload) % 2 == 0
    return struct.pack('<IH', 3 + len(payload) // 2, function) + payload


def write_wmf(path):
    records = [
        wmf_record(0x020C, struct.pack('<hh', 30, 40)),  # window extent 40 x 30
        wmf_record(0x02FC, struct.pack('<HIH', 0, 0x0000FF, 0)),  # red brush, slot 0
        wmf_record(0x012D, struct.pack('<H', 0)),
        wmf_record(0x02FA, struct.pack('<HhhI', 0, 1, 0, 0x000000)),  # black pen, slot 1
        wmf_record(0x012D, struct.pack('<H', 1)),
        wmf_record(0x041B, struct.pack('<hhhh', 15, 20, 0, 0)),  # rectangle (0,0)-(20,15)
        wmf_record(0x01F0, struct.pack('<H', 0)),
        wmf_record(0x02FC, struct.pack('<HIH', 0, 0x00FF00, 0)),  # green brush, slot 0 again
        wmf_record(0x012D, struct.pack('<H', 0)),
        wmf_record(0x020B, struct.pack('<hh', -15, -20)),  # window origin (-20,-15)
        wmf_record(0x041B, struct.pack('<hhhh', 10, 10, 0, 0)),  # lands at (20,15)-(30,25)
        wmf_record(0x0000, b''),
    ]
    body = b''.join(records)
    words = (18 + len(body)) // 2
    largest = max(len(r) for r in records) // 2
    meta_header = struct.pack('<HHHIHIH', 1, 9, 0x300, words, 2, largest, 0)
    placeable = struct.pack('<IHhhhhHI', 0x9AC6CDD7, 0, 0, 0, 40, 30, 96, 0)
    checksum = 0
    for (w,) in struct.iter_unpack('<H', placeable):
        checksum ^= w
    placeable += struct.pack('<H', checksum)
    with open(path, 'wb') as f:
        f.write(placeable + meta_header + body)


write_emf('sample.emf')
write_wmf('sample.wmf')
