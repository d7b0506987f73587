set(SPANNER_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Exported symbols give the stack traces their function names.
set(CMAKE_ENABLE_EXPORTS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

# Designated initialisers leave out the fields that keep their defaults.
add_compile_options(-Wno-missing-field-initializers)

# The game's arithmetic must round the same way on every machine.
add_compile_options(-ffp-contract=off)

if(SPANNER_SANITIZERS)
    add_compile_options(-fsanitize=${SPANNER_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SPANNER_SANITIZERS})
endif()
