# The pictures the game loads by name and the sizes of the desktop's copies of its icon, listed
# once: the generator draws them, the resources carry them, the tests and the install check
# look for them.
set(ORBAVEL_PICTURE_NAMES terre vimo fond up down left right quibo)
set(ORBAVEL_ICON_SIZES 32 48 64 128 256)
