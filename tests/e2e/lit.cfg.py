# End-to-end tests: each .s/.si/.ui file (and .test script) carries RUN lines
# and the expected console output, exit status and disassembly as CHECK lines.
import os
import lit.formats

config.name = "xq32"
config.test_format = lit.formats.ShTest(execute_external=True)
config.suffixes = [".s", ".si", ".ui", ".test"]
config.excludes = ["Inputs"]
config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.xq32_bin_dir, "tests", "e2e")

tools = os.path.join(config.test_source_root, "tools")
config.substitutions.append(("%xq32", os.path.join(config.xq32_bin_dir, "xq32")))
config.substitutions.append(("%xqdis", os.path.join(config.xq32_bin_dir, "xqdis")))
config.substitutions.append(("%status", "bash " + os.path.join(tools, "status.sh")))
config.substitutions.append(("%inputs", os.path.join(config.test_source_root, "Inputs")))
config.substitutions.append(("FileCheck", config.filecheck))
config.environment["TZ"] = "UTC"
for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "HOME"):
    if name in os.environ:
        config.environment[name] = os.environ[name]

import shutil
if shutil.which("script"):
    config.available_features.add("script")
