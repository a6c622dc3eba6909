# The flags that a player can choose: the CPU's own, and the countries' from Debian's flag package.

find_path(QELVAR_FLAG_FOLDER us.png PATHS /usr/share/iso-flags-png-320x240 NO_DEFAULT_PATH REQUIRED
          DOC "Folder of flag pictures named by ISO 3166 code")

set(countries
    ae:United-Arab-Emirates ar:Argentina au:Australia br:Brazil ca:Canada ch:Switzerland cm:Cameroon
    cn:China co:Colombia de:Germany do:Dominican-Republic ec:Ecuador eg:Egypt es:Spain fr:France
    gb:United-Kingdom gh:Ghana gr:Greece gt:Guatemala ie:Ireland il:Israel in:India it:Italy jm:Jamaica
    jp:Japan kr:Korea-South mx:Mexico ng:Nigeria nl:Netherlands ph:Philippines pt:Portugal rs:Serbia
    ru:Russia se:Sweden sg:Singapore th:Thailand us:United-States-of-America uy:Uruguay za:South-Africa)

add_executable(make-flag tools/make_flag.cpp)
target_link_libraries(make-flag PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(make-flag PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/flags)

function(add_flag country source)
  set(name flags/flag-of-${country}.png)
  add_custom_command(OUTPUT ${name} COMMAND make-flag ${source} ${name} DEPENDS make-flag ${source} VERBATIM)
  add_asset(${name} ${CMAKE_CURRENT_BINARY_DIR}/${name})
endfunction()

add_flag(CPU ${CMAKE_CURRENT_LIST_DIR}/cpu.svg)
foreach(country IN LISTS countries)
  string(REGEX MATCH "(.+):(.+)" _ ${country})
  add_flag(${CMAKE_MATCH_2} ${QELVAR_FLAG_FOLDER}/${CMAKE_MATCH_1}.png)
endforeach()
