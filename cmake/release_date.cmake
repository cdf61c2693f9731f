# The release date of the version record, ORBAVEL_RELEASE_DATE (YYYY-MM-DD), as the other
# files that date the release write it: the changelog's trailer line (RFC 2822, midnight UTC)
# in ORBAVEL_RELEASE_DATE_RFC2822 and the manual page's French month in ORBAVEL_RELEASE_MONTH.
if(NOT ORBAVEL_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "ORBAVEL_RELEASE_DATE is '${ORBAVEL_RELEASE_DATE}', not YYYY-MM-DD")
endif()
math(EXPR release_year "${CMAKE_MATCH_1}")
math(EXPR release_month "1${CMAKE_MATCH_2} - 100")
set(release_day "${CMAKE_MATCH_3}")
if(release_month LESS 1 OR release_month GREATER 12)
    message(FATAL_ERROR "ORBAVEL_RELEASE_DATE has no month ${release_month}")
endif()
math(EXPR release_index "${release_month} - 1")

# The day of the week by Sakamoto's method, 0 for Sunday.
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
list(GET month_offsets ${release_index} month_offset)
set(year ${release_year})
if(release_month LESS 3)
    math(EXPR year "${year} - 1")
endif()
math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${month_offset} \
    + 1${release_day} - 100) % 7")

set(english_days Sun Mon Tue Wed Thu Fri Sat)
set(english_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(french_months janvier février mars avril mai juin juillet août septembre octobre novembre
    décembre)
list(GET english_days ${weekday} day_name)
list(GET english_months ${release_index} month_name)
list(GET french_months ${release_index} french_month)
set(ORBAVEL_RELEASE_DATE_RFC2822
    "${day_name}, ${release_day} ${month_name} ${release_year} 00:00:00 +0000")
set(ORBAVEL_RELEASE_MONTH "${french_month} ${release_year}")
