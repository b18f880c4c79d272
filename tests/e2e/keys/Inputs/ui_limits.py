# Writes the sources of ui-limits.test into the current directory.


def write(name, lines):
    with open(name, "w") as f:
        f.write("\n".join(lines) + "\n")


def keys(count):
    # Numeric key codes, without the note that names them; each runs Up.
    return ["#warning ORNKeyName 0"] + ["<0x%04X> Up()" % (0x0800 + n) for n in range(count)]


# The key area: 2 (table count) + 4 (table head) + 3 + 6 per key, at most
# 8192 bytes: 1363 keys take 8187, 1364 would take 8193.
write("keys-1363.s", keys(1363))
write("keys-1364.s", keys(1364))

# A sequence whose second-key list is the one that does not fit: 1359 keys
# and the first key <a> take 8169 bytes; its second-key list takes 1 + 2
# ("A" and a NUL) + 2 + 6 per second key: with 3 keys the area has exactly
# 8192 bytes, with 4 it would have 8198.
for second in (3, 4):
    lines = keys(1359)
    lines += ["<a> <0x%04X> Down()" % (0x0400 + n) for n in range(second)]
    write("sequence-%d.s" % second, lines)

# Menus: 255 items compile, the 256th ends the run.
for count in (255, 256):
    write("menu-%d.s" % count,
          ["menu Big()"] + ['    "Item %d", Up()' % n for n in range(count)] + ["end"])

# Command maps: 64 entries compile, the 65th ends the run.
for count in (64, 65):
    write("cmdmap-%d.s" % count,
          ["cmdmap Big"] + ["    [Up] Down()"] * count + ["end"])
