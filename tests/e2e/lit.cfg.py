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
config.substitutions.append(("%mkeditor", os.path.join(config.xq32_bin_dir, "tests", "mkeditor")))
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


# The disk-full tests mount small tmpfs file systems: root only, and not in
# every container.
def can_mount_tmpfs():
    import subprocess
    import tempfile
    if os.geteuid() != 0 or not shutil.which("mount"):
        return False
    where = tempfile.mkdtemp()
    try:
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", where],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
        if mounted:
            subprocess.run(["umount", where])
        return mounted
    finally:
        os.rmdir(where)


if can_mount_tmpfs():
    config.available_features.add("tmpfs-mount")
