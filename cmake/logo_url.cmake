# The logo's address is a build setting that ends up in the program and in the browser, so a
# packager's typo or a crafted value must stop the build here, with the reason, rather than
# break the compiler's command line or open something that is not a web page.

# Letters, digits and the characters an address may carry unescaped, quotes left out: none of
# them needs an escape inside a C++ string literal.
set(_logo_url_allowed "]A-Za-z0-9._~:/?#[@!$&()*+,;=-")

function(_logo_url_reject reason)
    message(FATAL_ERROR "LOGO_URL ${reason}; it must be a host name followed by a path, such "
                        "as www.orbavel.example/jeux/, optionally after http:// or https://")
endfunction()

# Stops the configuration with one message unless VALUE is a web address the logo may open.
function(orbavel_check_logo_url value)
    string(LENGTH "${value}" length)
    if(length EQUAL 0)
        _logo_url_reject("is empty")
    endif()
    if(length GREATER 255)
        _logo_url_reject("has ${length} characters, more than 255")
    endif()
    string(REGEX MATCH "[^${_logo_url_allowed}]" bad "${value}")
    if(NOT bad STREQUAL "")
        string(FIND "${value}" "${bad}" at)
        math(EXPR at "${at} + 1")
        string(HEX "${bad}" code)
        if(code STREQUAL "20")
            set(named "a space")
        elseif(code STREQUAL "0a")
            set(named "a newline")
        elseif(code STREQUAL "09")
            set(named "a tab")
        elseif(code MATCHES "^[01].$|^7f$")
            set(named "the control character 0x${code}")
        elseif(code MATCHES "^[89a-f].$")
            set(named "the byte 0x${code}, which is not ASCII")
        else()
            set(named "the character '${bad}' (0x${code})")
        endif()
        _logo_url_reject("holds ${named} at position ${at}")
    endif()
    string(REGEX REPLACE "^[Hh][Tt][Tt][Pp][Ss]?://" "" address "${value}")
    string(REGEX MATCH "^[A-Za-z0-9][A-Za-z0-9.-]*" host "${address}")
    string(LENGTH "${host}" host_length)
    string(SUBSTRING "${address}" ${host_length} 1 after_host)
    if(host STREQUAL "")
        _logo_url_reject("does not start with a host name")
    elseif(after_host STREQUAL "")
        _logo_url_reject("has no path after its host name")
    elseif(NOT after_host STREQUAL "/")
        set(reason "holds the character '${after_host}' after its host name")
        _logo_url_reject("${reason}, where only a path may follow: no other scheme, no port")
    endif()
endfunction()

# Writes HEADER declaring the checked address as `logoUrl`, a string literal: the value never
# passes through a compiler's command line, where make or the shell would read it.
function(orbavel_write_logo_url_header value header)
    orbavel_check_logo_url("${value}")
    file(CONFIGURE OUTPUT "${header}" CONTENT
"#pragma once

// Generated from the build setting LOGO_URL.
inline constexpr char logoUrl[] = \"@value@\";
" @ONLY)
endfunction()
