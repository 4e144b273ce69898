# The programs read two folders beside them: assets/ (our text files as they are) and baked/ (what is made of them).
set(BAKED ${PROJECT_BINARY_DIR}/baked)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

file(MAKE_DIRECTORY ${BAKED}/fonts)
foreach(font Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf Inter-ExtraBold.otf Inter-Black.otf
    NotoSansCJK-Bold.ttc materialdesignicons-webfont.ttf materialdesignicons.css)
  find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share PATH_SUFFIXES fonts/opentype/inter fonts/opentype/noto
      fonts/truetype/materialdesignicons-webfont fonts-materialdesignicons-webfont/css)
  file(CREATE_LINK ${FONT_${font}} ${BAKED}/fonts/${font} SYMBOLIC)
endforeach()

# Turns every file below assets/ that matches FROM into baked/**/*.TO with the command that follows, in which IN and OUT
# stand for the two.
function(bake from to)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/${from})
  foreach(source ${sources})
    cmake_path(REPLACE_EXTENSION source LAST_ONLY ${to} OUTPUT_VARIABLE result)
    cmake_path(GET result PARENT_PATH folder)
    file(MAKE_DIRECTORY ${BAKED}/${folder})
    list(TRANSFORM ARGN REPLACE "^IN$" ${PROJECT_SOURCE_DIR}/assets/${source} OUTPUT_VARIABLE command)
    list(TRANSFORM command REPLACE "^OUT$" ${BAKED}/${result})
    add_custom_command(OUTPUT ${BAKED}/${result} COMMAND ${command} DEPENDS assets/${source} VERBATIM)
    list(APPEND BAKED_FILES ${BAKED}/${result})
  endforeach()
  set(BAKED_FILES ${BAKED_FILES} PARENT_SCOPE)
endfunction()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
bake(*.svg png ${RSVG_CONVERT} IN -o OUT)
# The menu shows these by the dozen on its cards, where the full size would take most of a launch to read.
foreach(folder warehouses menu)
  bake(art/${folder}/*.svg small.png ${RSVG_CONVERT} --width 360 IN -o OUT)
endforeach()

find_file(SOUNDFONT MuseScore_General_Lite.sf3 REQUIRED PATHS /usr/share/sounds/sf3)
bake(*.abc ogg ${PROJECT_SOURCE_DIR}/tools/bake/tune ${SOUNDFONT} IN OUT)
bake(*.fx ogg ${PROJECT_SOURCE_DIR}/tools/bake/effect IN OUT)

add_custom_target(hollinar_assets DEPENDS ${BAKED_FILES})
