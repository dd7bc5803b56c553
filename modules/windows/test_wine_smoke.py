"""The Windows build at work, as far as Wine shows it, headless, in a fresh
prefix of its own:

- module_smoke.exe (module_smoke.cpp), a tiny host, loads every module DLL
  with LoadLibraryW, sees its form class registered, constructs the form,
  reads its name from the module's string table, builds a class item through
  the form, reads the resources from the file and unloads the DLL;
- platform_checks.exe (platform_checks.cpp) puts the Windows platform files
  to work on names outside ASCII: crash-safe writes, copies that never
  replace, the recycle bin (Wine's is the freedesktop.org trash), the folder
  lookup and the UTF-8/UTF-16 crossing."""
import os
import re
import shutil
import subprocess
from pathlib import Path

import pytest

from conftest import MODULES, built_modules, module_dll

WINE = os.environ.get("VELM_WINE", "/usr/lib/wine/wine64")


def windows_path(path: Path) -> str:
    # Wine shows the Linux file system as drive Z:.
    return "Z:" + str(path.resolve()).replace("/", "\\")


@pytest.fixture(scope="module")
def wine(tmp_path_factory):
    """Runs a program of the Windows build under Wine; returns its run."""
    home = tmp_path_factory.mktemp("wine")
    environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    # No debug channels, no Mono or Gecko installers for the fresh prefix; the
    # recycle bin in a folder of the test's own.
    environment.update(WINEPREFIX=str(home / "prefix"), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                       XDG_DATA_HOME=str(home / "data"))

    def run(program: Path, *arguments: str) -> subprocess.CompletedProcess:
        assert program.is_file(), f"{program} is missing: build the Windows side"
        return subprocess.run([WINE, str(program), *arguments], capture_output=True, text=True, env=environment,
                              timeout=600)

    yield run, home
    subprocess.run([os.path.join(os.path.dirname(WINE), "wineserver"), "-k"], env=environment, capture_output=True)
    shutil.rmtree(home, ignore_errors=True)


@pytest.fixture(scope="module")
def smoke_output(wine, windows_build) -> dict[str, str]:
    run, _ = wine
    dlls = [windows_path(module_dll(windows_build, name)) for name in built_modules()]
    result = run(windows_build / "bin" / "module_smoke.exe", *dlls)
    assert result.returncode == 0, result.stderr
    lines = {}
    for line in result.stdout.splitlines():
        match = re.match(r".*\\(\w+)\.dll (.*)$", line.strip())
        if match:
            lines[match.group(1)] = match.group(2)
    return lines


@pytest.mark.parametrize("name", built_modules())
def test_module_loads_registers_builds_its_form_and_unloads(smoke_output, name, linux_archives):
    module = MODULES[name]
    assert name in smoke_output, f"module_smoke.exe said nothing of {name}.dll"
    archive = (linux_archives / f"{name}_pwa_app.zip").stat().st_size
    assert smoke_output[name].split() == [
        module.form_class, module.component_name, module.container_class, f"pwa_app={archive}",
        "icons=16x16x24,32x32x24", "version=1.0.1.1", "tables=2"]


def test_platform_files(wine, windows_build):
    run, home = wine
    root = home / "checks"
    root.mkdir()
    result = run(windows_build / "bin" / "platform_checks.exe", windows_path(root))
    assert result.returncode == 0, result.stdout + result.stderr
    assert result.stdout.split("\n")[:-1] == [
        "ok atomic_write_replaces_whole", "ok commit_if_absent_never_replaces", "ok copy_never_replaces",
        "ok names_that_are_not_utf8_are_refused", "ok recycle_bin_takes_folders", "ok folder_lookup_finds_the_entry",
        "ok damaged_libraries_are_refused_naming_the_file"]
    # The names reached the file system as the UTF-8 they were.
    assert (root / "write \u00e9t\u00e9" / "\u00dcn\u00ef \u0444\u0430\u0439\u043b.txt").read_text() == "second, longer"
    trashed = home / "data" / "Trash" / "files" / "class \u043a\u043e\u0442"
    assert (trashed / "x.jpg").read_text() == "x"
