if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC before 13 frees temporaries twice inside co_await. Use a preset, which picks clang 19.")
endif()

set(QUADREL_SANITIZERS "" CACHE STRING "Value for -fsanitize=, or empty")
option(QUADREL_FUZZ "Build the libFuzzer targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# Thin archives: a changed object is not copied into its library before the link.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Option structs are filled with designated initialisers that leave the other members at their defaults.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

if(QUADREL_SANITIZERS)
    add_compile_options(-fsanitize=${QUADREL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUADREL_SANITIZERS})
    if(QUADREL_SANITIZERS MATCHES "address")
        # Calls in place of inlined checks nearly halve the compile time of an unoptimised build.
        add_compile_options($<$<CONFIG:Debug>:-fsanitize-address-outline-instrumentation>)
    endif()
endif()
if(QUADREL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
# The line tables are a fifth of a sanitized program; compressed, the dozen programs that hold the whole app take
# less of a small disk.
add_link_options($<$<CONFIG:Debug>:LINKER:--compress-debug-sections=zlib>)

find_program(CCACHE ccache)
if(CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
