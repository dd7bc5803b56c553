"""What the Windows checks share: where the builds are (from the environment
that CTest sets, see CMakeLists.txt) and what each module must carry."""
import os
from dataclasses import dataclass
from pathlib import Path

import pytest


@dataclass(frozen=True)
class Module:
    name: str
    form_class: str
    container_class: str
    component_name: str


# Names and classes of the eight deliverables, as their forms must show them.
MODULES = {
    module.name: module
    for module in [
        Module("visagor", "TFacClsForm", "TFacContainer", "FaceClassify"),
        Module("vocatrix", "TVocatrixForm", "TSpchContainer", "SpeechCommands"),
        Module("palmetry", "THndClsForm", "THndContainer", "HandPoseClassify"),
        Module("figurant", "THumClsForm", "THumContainer", "HumanPoseClassify"),
        Module("moodaris", "TEmoClsForm", "TEmoContainer", "EmotionClassify"),
        Module("voxident", "TSpeakClsForm", "TSpkContainer", "Voxidentify"),
        Module("parlomat", "TChatBotForm", "TBotContainer", "ChatBot"),
        Module("titulane", "THeadLinClsForm", "THdlContainer", "Titulaneify"),
    ]
}


def _environment(name: str) -> str:
    value = os.environ.get(name)
    if not value:
        pytest.fail(f"{name} is not set: run this check through CTest (ctest -R windows_)")
    return value


def built_modules() -> list[str]:
    return os.environ.get("VELM_MODULES", ",".join(MODULES)).split(",")


@pytest.fixture(scope="session")
def windows_build() -> Path:
    return Path(_environment("VELM_WINDOWS_BUILD"))


@pytest.fixture(scope="session")
def linux_archives() -> Path:
    return Path(_environment("VELM_ARCHIVES"))


@pytest.fixture(scope="session")
def archive_verifier() -> str:
    return _environment("VELM_VERIFY")


def module_dll(windows_build: Path, name: str) -> Path:
    path = windows_build / "modules" / f"{name}.dll"
    if not path.is_file():
        pytest.fail(f"{path} is missing: build the Windows side (cmake --preset windows, cmake --build --preset windows)")
    return path
