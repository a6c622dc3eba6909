# Only the Red side is drawn. Each Blue picture is its Red twin with these colours exchanged.

#                highlight light     body      shade     outline
set(red_palette  "#FFD3CC" "#F67A74" "#E5484D" "#B32A3A" "#3D0C18")
set(blue_palette "#D6E7FF" "#74A6FA" "#3D7BEE" "#2456C8" "#0A1640")

function(derive_blue red_name blue_name)
  read_drawing(${red_name} drawing)
  foreach(red blue IN ZIP_LISTS red_palette blue_palette)
    string(REPLACE ${red} ${blue} drawing "${drawing}")
  endforeach()
  add_derived_asset(${blue_name} "${drawing}")
endfunction()

file(GLOB red_names RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} art/pieces/white-*.svg art/avatars/red-*.svg)
foreach(red_name IN LISTS red_names)
  string(REPLACE "/white-" "/black-" blue_name ${red_name})
  string(REPLACE "/red-" "/blue-" blue_name ${blue_name})
  derive_blue(${red_name} ${blue_name})
endforeach()
