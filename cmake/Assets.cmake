# The game looks for its assets and fonts beside its executable.
set(SPANNER_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)
set(SPANNER_FONTS_DIR ${PROJECT_BINARY_DIR}/fonts)

file(CREATE_LINK ${SPANNER_ASSETS_DIR} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

foreach(weight Medium Bold ExtraBold)
    find_file(SPANNER_FONT_${weight} Manrope-${weight}.ttf REQUIRED
        PATH_SUFFIXES share/fonts/truetype/manrope share/fonts/manrope share/fonts/TTF)
    configure_file(${SPANNER_FONT_${weight}} ${SPANNER_FONTS_DIR}/Manrope-${weight}.ttf COPYONLY)
endforeach()

# Tests and benchmarks link this to be told the two folders.
add_library(asset-folders INTERFACE)
target_compile_definitions(asset-folders INTERFACE
    SPANNER_ASSETS_DIR="${SPANNER_ASSETS_DIR}"
    SPANNER_FONTS_DIR="${SPANNER_FONTS_DIR}")
