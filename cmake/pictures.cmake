# The pictures the game loads by name and the sizes of the desktop's copies of its icon, listed
# once: the generator draws them, the resources carry them, the tests and the install check
# look for them.
set(ORBAVEL_PICTURE_NAMES terre vimo fond up down left right quibo)
set(ORBAVEL_ICON_SIZES 32 48 64 128 256)
# The one the window carries, for its title bar: docks and task switchers take the larger ones
# from the installed theme, through the desktop entry (or, on Wayland, the app id).
set(ORBAVEL_WINDOW_ICON_SIZE 32)
