"""The module DLLs of the Windows build, read as a Windows loader and the
desktop application read them: 64-bit, no exported function, importing
velmkit.dll and Windows' own libraries only, and the four resources with their
types, names and languages; PWA_APP holds the Linux build's template archive
byte for byte, and that archive passes the archive verifier."""
import struct
import subprocess
from pathlib import Path

import pefile
import pytest

from conftest import MODULES, built_modules, module_dll

RT_ICON, RT_STRING, RT_RCDATA, RT_GROUP_ICON, RT_VERSION = 3, 6, 10, 14, 16
US_ENGLISH, NEUTRAL = 1033, 0
SOURCES = Path(__file__).resolve().parents[2]
VERSION_KEYS = ["CompanyName", "FileDescription", "FileVersion", "ProductName", "ProductVersion",
                "InternalName", "LegalCopyright", "OriginalFilename"]
# Windows' own libraries; anything else (a MinGW runtime DLL) would have to
# ship beside the module.
SYSTEM_IMPORTS = {"kernel32.dll", "msvcrt.dll", "user32.dll", "shell32.dll", "advapi32.dll"}


def resources(pe: pefile.PE) -> dict[tuple[int, object, int], bytes]:
    """(type, name or id, language) -> bytes of every resource."""
    found = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for named in kind.directory.entries:
            name = str(named.name) if named.name is not None else named.id
            for language in named.directory.entries:
                data = language.data.struct
                found[(kind.id, name, language.id)] = pe.get_data(data.OffsetToData, data.Size)
    return found


@pytest.fixture(scope="module")
def parsed(windows_build):
    cache = {}

    def parse(name: str):
        if name not in cache:
            pe = pefile.PE(str(module_dll(windows_build, name)))
            cache[name] = (pe, resources(pe))
        return cache[name]

    return parse


@pytest.mark.parametrize("name", built_modules())
def test_a_64_bit_dll_without_exports(parsed, name):
    pe, _ = parsed(name)
    assert pe.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"]
    assert pe.OPTIONAL_HEADER.Magic == pefile.OPTIONAL_HEADER_MAGIC_PE_PLUS
    assert pe.FILE_HEADER.Characteristics & pefile.IMAGE_CHARACTERISTICS["IMAGE_FILE_DLL"]
    assert pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]
    exports = getattr(pe, "DIRECTORY_ENTRY_EXPORT", None)
    assert exports is None or (exports.struct.NumberOfFunctions == 0 and not exports.symbols)


@pytest.mark.parametrize("name", built_modules())
def test_imports_velmkit_and_windows_only(parsed, name):
    pe, _ = parsed(name)
    imported = {entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_IMPORT}
    assert "velmkit.dll" in imported
    assert imported - {"velmkit.dll"} <= SYSTEM_IMPORTS, f"{name}.dll needs more than Windows and velmkit.dll"


@pytest.mark.parametrize("name", built_modules())
def test_exactly_the_four_resources(parsed, name):
    _, found = parsed(name)
    named = {(kind, key, language) for kind, key, language in found if kind != RT_ICON}
    assert named == {(RT_STRING, 4096, NEUTRAL), (RT_RCDATA, "PWA_APP", US_ENGLISH),
                     (RT_GROUP_ICON, "MAINICON", US_ENGLISH), (RT_VERSION, 1, US_ENGLISH)}


@pytest.mark.parametrize("name", built_modules())
def test_string_65520_is_the_component_name(parsed, name):
    _, found = parsed(name)
    block = found[(RT_STRING, 4096, NEUTRAL)]
    strings, at = [], 0
    for _ in range(16):
        (units,) = struct.unpack_from("<H", block, at)
        strings.append(block[at + 2:at + 2 + 2 * units].decode("utf-16-le"))
        at += 2 + 2 * units
    # 65520 is the first string of block 4096 (strings 65520 to 65535).
    assert strings == [MODULES[name].component_name] + [""] * 15


@pytest.mark.parametrize("name", built_modules())
def test_pwa_app_is_the_linux_archive_and_passes_the_verifier(parsed, name, linux_archives, archive_verifier,
                                                             tmp_path):
    _, found = parsed(name)
    carried = found[(RT_RCDATA, "PWA_APP", US_ENGLISH)]
    assert carried == (linux_archives / f"{name}_pwa_app.zip").read_bytes()
    copy = tmp_path / "pwa_app.zip"
    copy.write_bytes(carried)
    check = subprocess.run([archive_verifier, str(copy)], capture_output=True, text=True)
    assert check.returncode == 0, check.stdout + check.stderr


def bitmap_bits(path: Path) -> tuple[int, int, int, bytes]:
    data = path.read_bytes()
    (offset,) = struct.unpack_from("<I", data, 10)
    width, height, _, bit_count = struct.unpack_from("<iiHH", data, 18)
    row = (width * bit_count + 31) // 32 * 4
    return width, height, bit_count, data[offset:offset + row * height]


@pytest.mark.parametrize("name", built_modules())
def test_mainicon_holds_the_16_and_32_pixel_images(parsed, name):
    _, found = parsed(name)
    group = found[(RT_GROUP_ICON, "MAINICON", US_ENGLISH)]
    reserved, kind, count = struct.unpack_from("<HHH", group, 0)
    assert (reserved, kind, count) == (0, 1, 2)
    for index, size in enumerate((16, 32)):
        width, height, _, _, planes, bit_count, length, image_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
        assert (width, height, planes, bit_count) == (size, size, 1, 24)
        image = found[(RT_ICON, image_id, US_ENGLISH)]
        assert len(image) == length
        header_size, image_width, image_height, _, image_bits = struct.unpack_from("<IiiHH", image, 0)
        # An icon image counts the rows of its transparency mask in its height.
        assert (image_width, image_height, image_bits) == (size, 2 * size, 24)
        source = bitmap_bits(SOURCES / "modules" / name / f"icon{size}.bmp")
        assert source[:3] == (size, size, 24)
        pixels = image[header_size:header_size + len(source[3])]
        assert pixels == source[3], f"icon {size} differs from modules/{name}/icon{size}.bmp"
        assert image[header_size + len(source[3]):] == bytes(4 * size), "every pixel opaque"


def version_values(pe: pefile.PE) -> dict[str, list[tuple[str, str]]]:
    tables = {}
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                tables[table.LangID.decode()] = [(key.decode(), value.decode()) for key, value in table.entries.items()]
    return tables


@pytest.mark.parametrize("name", built_modules())
def test_version_block(parsed, name):
    pe, _ = parsed(name)
    fixed = pe.VS_FIXEDFILEINFO[0]
    assert (fixed.FileVersionMS, fixed.FileVersionLS) == (0x00010000, 0x00010001)
    assert (fixed.ProductVersionMS, fixed.ProductVersionLS) == (0x00010000, 0x00010001)
    assert (fixed.FileFlags, fixed.FileOS, fixed.FileType, fixed.FileSubtype) == (0, 0x40004, 1, 0)
    translations = [var.entry for info in pe.FileInfo[0] if info.Key == b"VarFileInfo" for var in info.Var]
    assert translations == [{b"Translation": "0x0419 0x04e4"}]

    tables = version_values(pe)
    assert list(tables) == ["040904E4", "041904E4"] or list(tables) == ["040904e4", "041904e4"]
    english, russian = tables.values()
    assert english == russian
    assert [key for key, _ in english] == VERSION_KEYS
    values = dict(english)
    assert values["FileVersion"] == values["ProductVersion"] == "1.00.01.001"
    assert values["OriginalFilename"] == f"{name}.dll"
    assert all(values[key] for key in VERSION_KEYS)


def test_shared_version_values_are_one_for_all_modules(parsed):
    shared = {"CompanyName", "FileDescription", "InternalName", "LegalCopyright"}
    seen = {tuple((key, value) for key, value in next(iter(version_values(parsed(name)[0]).values())) if key in shared)
            for name in built_modules()}
    assert len(seen) == 1
