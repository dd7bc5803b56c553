"""Writes an icon file (.ico) from uncompressed bottom-up BMP images, one image
each, for the resource compiler's ICON statement. Every pixel is opaque: the
transparency mask is all zeros.

    python bmp_to_ico.py OUTPUT.ico IMAGE.bmp...
"""
import os
import struct
import sys
import tempfile


class BitmapError(Exception):
    pass


def icon_image(path: str) -> tuple[int, int, int, bytes]:
    """Width, height, bit count and the icon form of one BMP file: its bitmap
    header with the height doubled (an icon's counts the mask), its colour
    table and bits, then the mask."""
    with open(path, "rb") as file:
        data = file.read()
    if len(data) < 54 or data[:2] != b"BM":
        raise BitmapError(f"{path}: not a BMP file")
    (bits_offset,) = struct.unpack_from("<I", data, 10)
    header_size, width, height, planes, bit_count, compression = struct.unpack_from("<IiiHHI", data, 14)
    (colours,) = struct.unpack_from("<I", data, 46)
    if header_size < 40 or compression != 0:
        raise BitmapError(f"{path}: only uncompressed BMP images with a Windows bitmap header are taken")
    if not (0 < width <= 256 and 0 < height <= 256):
        raise BitmapError(f"{path}: a bottom-up image of 1 to 256 pixels a side is needed, not {width} x {height}")
    if colours == 0 and bit_count <= 8:
        colours = 1 << bit_count
    table_end = 14 + header_size + 4 * colours
    row = (width * bit_count + 31) // 32 * 4
    bits = data[bits_offset:bits_offset + row * height]
    if bits_offset < table_end or len(bits) != row * height:
        raise BitmapError(f"{path}: the image data is cut short")
    mask = bytes((width + 31) // 32 * 4 * height)
    header = bytearray(data[14:14 + header_size])
    struct.pack_into("<i", header, 8, 2 * height)
    struct.pack_into("<I", header, 20, len(bits) + len(mask))
    return width, height, bit_count, bytes(header) + data[14 + header_size:table_end] + bits + mask


def ico_bytes(paths: list[str]) -> bytes:
    images = [icon_image(path) for path in paths]
    head = struct.pack("<HHH", 0, 1, len(images))
    offset = len(head) + 16 * len(images)
    entries, blobs = b"", b""
    for width, height, bit_count, blob in images:
        colour_count = 1 << bit_count if bit_count < 8 else 0
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, colour_count, 0, 1, bit_count, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return head + entries + blobs


def main(argv: list[str]) -> int:
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    output = argv[1]
    try:
        content = ico_bytes(argv[2:])
    except (OSError, BitmapError) as error:
        print(f"bmp_to_ico: {error}", file=sys.stderr)
        return 1
    folder = os.path.dirname(os.path.abspath(output))
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".ico-")
    try:
        with os.fdopen(handle, "wb") as file:
            file.write(content)
        os.replace(temporary, output)
    except BaseException:
        os.unlink(temporary)
        raise
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
