"""What a Windows exe says about itself, read from its bytes: the link time stamp of its COFF
header, its version block (the texts Properties › Details shows) and its manifest. Used by
scripts/release-pack on the release exe and by the release tests. Every read is bounds-checked:
a malformed file gives PEError, never an index past the end."""

import struct

RT_VERSION = 16
RT_MANIFEST = 24
RESOURCE_DIRECTORY = 2  # the data directory's entry for the resource table


class PEError(Exception):
    pass


def _unpack(fmt, data, at):
    if at < 0 or at + struct.calcsize(fmt) > len(data):
        raise PEError(f"read past the end at {at:#x}")
    return struct.unpack_from(fmt, data, at)


def _headers(exe):
    """(offset of the COFF header, offset of the optional header, number of sections)."""
    pe = _unpack("<I", exe, 0x3C)[0]
    if exe[:2] != b"MZ" or exe[pe:pe + 4] != b"PE\0\0":
        raise PEError("not a PE file")
    sections, optional_size = _unpack("<2xH12xH", exe, pe + 4)
    return pe + 4, pe + 24, sections, optional_size


def time_stamp(exe):
    """TimeDateStamp of the COFF header: the link time unless the linker was told otherwise."""
    coff = _headers(exe)[0]
    return _unpack("<I", exe, coff + 4)[0]


def _file_offset(exe, rva):
    _, optional, sections, optional_size = _headers(exe)
    table = optional + optional_size
    for k in range(sections):
        size, address, raw_size, raw = _unpack("<8xIIII", exe, table + 40 * k)
        if address <= rva < address + max(size, raw_size):
            return raw + rva - address
    raise PEError(f"no section holds RVA {rva:#x}")


def _resource_root(exe):
    _, optional, _, _ = _headers(exe)
    magic = _unpack("<H", exe, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)  # PE32+ or PE32
    rva, size = _unpack("<II", exe, directories + 8 * RESOURCE_DIRECTORY)
    if not size:
        raise PEError("no resources")
    return _file_offset(exe, rva)


def _entries(exe, root, directory):
    """(id or None for a named entry, offset from root, is a subdirectory) of one directory."""
    named, ids = _unpack("<12xHH", exe, root + directory)
    for k in range(named + ids):
        name, target = _unpack("<II", exe, root + directory + 16 + 8 * k)
        yield (None if name & 0x80000000 else name), target & 0x7FFFFFFF, bool(target & 0x80000000)


def resources(exe, kind):
    """The data of every resource of a type (RT_VERSION, RT_MANIFEST), in the file's order."""
    root = _resource_root(exe)
    found = []
    for type_id, names, is_dir in _entries(exe, root, 0):
        if type_id != kind or not is_dir:
            continue
        for _, languages, is_dir in _entries(exe, root, names):
            for _, leaf, leaf_is_dir in (_entries(exe, root, languages) if is_dir else []):
                if leaf_is_dir:
                    raise PEError("a resource nested deeper than type, name, language")
                rva, size = _unpack("<II", exe, root + leaf)
                at = _file_offset(exe, rva)
                if at + size > len(exe):
                    raise PEError("a resource runs past the end of the file")
                found.append(exe[at:at + size])
    return found


def _block(data, at):
    """One node of a version block: (key, value, children, end). Texts are UTF-16; a node's
    key, value and each child start at a 4-byte boundary."""
    length, value_length, kind = _unpack("<HHH", data, at)
    end = at + length
    if length < 6 or end > len(data):
        raise PEError("a version block with a broken length")
    key_end = at + 6
    while _unpack("<H", data, key_end)[0]:
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    value_size = value_length * 2 if kind == 1 else value_length
    value = data[value_at:min(value_at + value_size, end)]
    if kind == 1:
        value = value.decode("utf-16-le").rstrip("\0")
    children, child = [], (value_at + value_size + 3) & ~3
    while child < end:
        node = _block(data, child)
        children.append(node)
        child = (node[3] + 3) & ~3
    return key, value, children, end


def version_texts(exe):
    """The exe's version texts (ProductVersion, LegalCopyright, …) of its first string table."""
    blocks = resources(exe, RT_VERSION)
    if not blocks:
        raise PEError("no version block")
    key, _, children, _ = _block(blocks[0], 0)
    if key != "VS_VERSION_INFO":
        raise PEError(f"a version block named {key!r}")
    for name, _, tables, _ in children:
        if name == "StringFileInfo" and tables:
            return {k: v for k, v, _, _ in tables[0][2]}
    raise PEError("no StringFileInfo in the version block")


def manifest(exe):
    """The manifest the loader reads (resource type 24), as text."""
    found = resources(exe, RT_MANIFEST)
    if not found:
        raise PEError("no manifest")
    return found[0].decode("utf-8")
