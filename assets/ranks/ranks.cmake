# The level badges art/ranks/rank-1.svg to rank-20.svg. Four levels share each frame; the frame's empty
# group "level" is replaced by the number and by one pip for each step within the frame.

set(frames bronze silver gold emerald royal)

# Centre lines of the digits 0 to 9, each 11 wide and 19 high.
set(digits
    "M0 6C0-2 11-2 11 6V13C11 21 0 21 0 13Z"
    "M1.5 3.5L7 0V19"
    "M0.3 4.5C0.8-1.7 10.7-1.7 10.7 5C10.7 10 3 13.5 0.3 19H11"
    "M0.5 3.3C2-1.5 10.3-1.2 10.3 4.5Q10.3 9 5 9Q11 9 11 14C11 20.4 1.3 20.7 0 15.5"
    "M8.7 19V0L-0.5 14H11.5"
    "M10 0H1.7L0.8 9C5 5.7 11 7.5 11 13C11 20.3 2 20.7 0.3 16"
    "M9 0C3 0 0 5.5 0 13C0 21 11 21 11 13C11 6 1 5.5 0 13"
    "M0 0H11L3.5 19"
    "M5.5 8.8C-0.7 8.8-0.7 0 5.5 0S11.7 8.8 5.5 8.8C-1.8 8.8-1.8 19 5.5 19S12.8 8.8 5.5 8.8Z"
    "M2 19C8 19 11 13.5 11 6C11-2 0-2 0 6C0 13 10 13.5 11 6")

function(draw_number number out)
  string(REGEX MATCHALL "." figures ${number})
  list(LENGTH figures count)
  set(pitch 16)
  math(EXPR x "32 - ${count} * ${pitch} / 2")
  set(paths "")
  foreach(figure IN LISTS figures)
    list(GET digits ${figure} path)
    string(APPEND paths "<path transform='translate(${x} 0)' d='${path}'/>")
    math(EXPR x "${x} + ${pitch}")
  endforeach()
  set(pen "fill='none' stroke='#FFF' stroke-width='4' stroke-linecap='round' stroke-linejoin='round'")
  set(${out} "<g transform='translate(2.3 20.5)' ${pen}>${paths}</g>" PARENT_SCOPE)
endfunction()

function(draw_pips count out)
  set(pips "")
  foreach(pip RANGE 1 ${count})
    math(EXPR x "29 + 6 * ${pip} - 3 * ${count}")
    string(APPEND pips "<circle cx='${x}' cy='46.5' r='2' fill='#F5B942'/>")
  endforeach()
  set(${out} "${pips}" PARENT_SCOPE)
endfunction()

set(level 0)
foreach(frame_name IN LISTS frames)
  read_drawing(ranks/${frame_name}.svg frame)
  foreach(step RANGE 1 4)
    math(EXPR level "${level} + 1")
    draw_number(${level} number)
    draw_pips(${step} pips)
    string(REPLACE "<g id=\"level\"/>" "${number}${pips}" badge "${frame}")
    add_derived_asset(art/ranks/rank-${level}.svg "${badge}")
  endforeach()
endforeach()
