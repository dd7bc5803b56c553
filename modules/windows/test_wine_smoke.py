"""The module DLLs at work in Windows, as far as Wine shows it: the tiny host
module_smoke.exe (module_smoke.cpp) loads every module DLL with LoadLibraryW,
sees its form class registered, constructs the form, reads its name from the
module's string table, builds a class item through the form, reads the
resources from the file and unloads the DLL. Wine runs headless in a fresh
prefix of its own."""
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
def smoke_output(windows_build, tmp_path_factory) -> dict[str, str]:
    program = windows_build / "bin" / "module_smoke.exe"
    assert program.is_file(), f"{program} is missing: build the Windows side"
    dlls = [module_dll(windows_build, name) for name in built_modules()]
    prefix = tmp_path_factory.mktemp("wineprefix")
    environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    # No debug channels, no Mono or Gecko installers for the fresh prefix.
    environment.update(WINEPREFIX=str(prefix), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    try:
        run = subprocess.run([WINE, str(program)] + [windows_path(dll) for dll in dlls], capture_output=True,
                             text=True, env=environment, timeout=600)
    finally:
        subprocess.run([os.path.join(os.path.dirname(WINE), "wineserver"), "-k"], env=environment,
                       capture_output=True)
        shutil.rmtree(prefix, ignore_errors=True)
    assert run.returncode == 0, run.stderr
    lines = {}
    for line in run.stdout.splitlines():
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
