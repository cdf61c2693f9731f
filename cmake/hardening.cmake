# The hardening a Debian build gets from dpkg-buildflags, for the builds we ship: checked
# string and memory functions, a stack protector, and relocations read-only once loaded.
# A sanitised build checks all that and more on its own, and fortify would only hide from it.
if(NOT ORBAVEL_SANITIZE)
    set(shipped $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    add_compile_options("$<${shipped}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
                        "$<${shipped}:-fstack-protector-strong>")
    add_link_options("$<${shipped}:LINKER:-z,relro,-z,now>")
endif()
