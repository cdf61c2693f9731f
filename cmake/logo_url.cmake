# The maker's web addresses are build settings: the logo's ends up in the program and in the
# browser, and is the listing's home page; the screenshot's tells software centres where the
# packager publishes the picture of the window that the build makes. A packager's typo or a
# crafted value must stop the build here, with the reason, rather than break the compiler's
# command line, the metainfo file, or open something that is not a web page.
set(LOGO_URL "www.orbavel.example/jeux/" CACHE STRING
    "The maker's home page opened by a click on the logo: host and path, no scheme")
set(SCREENSHOT_URL "www.orbavel.example/jeux/orbavel.png" CACHE STRING
    "Where the window's picture (orbavel-screenshot.png in the build) is published: host and path")

# Letters, digits and the characters an address may carry unescaped, quotes left out: none of
# them needs an escape inside a C++ string literal.
set(_logo_url_allowed "]A-Za-z0-9._~:/?#[@!$&()*+,;=-")

function(_web_address_reject setting reason)
    message(FATAL_ERROR "${setting} ${reason}; it must be a host name followed by a path, such "
                        "as www.orbavel.example/jeux/, optionally after http:// or https://")
endfunction()

# Stops the configuration with one message, naming SETTING, unless VALUE is a web address
# the game may hand on.
function(orbavel_check_web_address setting value)
    string(LENGTH "${value}" length)
    if(length EQUAL 0)
        _web_address_reject(${setting} "is empty")
    endif()
    if(length GREATER 255)
        _web_address_reject(${setting} "has ${length} characters, more than 255")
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
        _web_address_reject(${setting} "holds ${named} at position ${at}")
    endif()
    string(REGEX REPLACE "^[Hh][Tt][Tt][Pp][Ss]?://" "" address "${value}")
    string(REGEX MATCH "^[A-Za-z0-9][A-Za-z0-9.-]*" host "${address}")
    string(LENGTH "${host}" host_length)
    string(SUBSTRING "${address}" ${host_length} 1 after_host)
    if(host STREQUAL "")
        _web_address_reject(${setting} "does not start with a host name")
    elseif(after_host STREQUAL "")
        _web_address_reject(${setting} "has no path after its host name")
    elseif(NOT after_host STREQUAL "/")
        set(reason "holds the character '${after_host}' after its host name")
        _web_address_reject(${setting} "${reason}, where only a path may follow: no other scheme, no port")
    endif()
endfunction()

# Writes HEADER declaring the checked address as `logoUrl`, a string literal: the value never
# passes through a compiler's command line, where make or the shell would read it.
function(orbavel_write_logo_url_header value header)
    orbavel_check_web_address(LOGO_URL "${value}")
    file(CONFIGURE OUTPUT "${header}" CONTENT
"#pragma once

// Generated from the build setting LOGO_URL.
inline constexpr char logoUrl[] = \"@value@\";
" @ONLY)
endfunction()

# The checked address of the build setting SETTING, into OUT as a browser takes it: one
# without a web scheme is a plain host and path, as the logo's click reads it.
function(orbavel_web_address setting out)
    set(value "${${setting}}")
    orbavel_check_web_address(${setting} "${value}")
    if(NOT value MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://")
        set(value "http://${value}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The same, as it stands in an XML file such as the metainfo file: of the characters an
# address may hold, only the ampersand needs an escape there.
function(orbavel_xml_web_address setting out)
    orbavel_web_address(${setting} address)
    string(REPLACE "&" "&amp;" address "${address}")
    set(${out} "${address}" PARENT_SCOPE)
endfunction()
