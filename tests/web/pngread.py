"""The tests' PNG reader: ImageMagick's convert decodes the file (a
screenshot at a large zoom is millions of pixels, too many to unfilter in
Python). Returns (width, height, the pixels' RGB bytes, row by row); grey
is spread to three channels and alpha left out, as the pictures compared
are opaque."""
import struct
import subprocess


def read_png(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    width, height = struct.unpack(">II", data[16:24])
    rgb = subprocess.run(["convert", "png:-", "-depth", "8", "rgb:-"], input=data, stdout=subprocess.PIPE,
                         check=True).stdout
    if len(rgb) != width * height * 3:
        raise ValueError("convert gave %d bytes for %d x %d pixels" % (len(rgb), width, height))
    return width, height, rgb
