# A folder with a CMakeLists.txt is one target. It owns the sources below it, down to the next such folder.
#
#   quadrel_library(name [QT] [DEPENDS ...] [PRIVATE ...])
#   quadrel_program(name [QT] [DEPENDS ...])
#   quadrel_tests(name [QT] [SHARDS n] [DEPENDS ...])    one GoogleTest program, run by ctest in n processes
#   quadrel_benchmarks(name [QT] [DEPENDS ...])          one Google Benchmark program, built by the target `benchmarks`
#   quadrel_fuzzers([DEPENDS ...])                       one libFuzzer program for each source, in the fuzz preset;
#                                                        elsewhere a replay of fixed inputs, run as a test
#
# QT links Qt Quick and precompiles its headers. Without it a target cannot include Qt Quick at all.

function(quadrel_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(quadrel_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM nested CMakeLists.txt)
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    if(NOT sources)
        set(sources ${PROJECT_SOURCE_DIR}/cmake/Precompiled/Empty.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Four precompiled headers serve every target.
function(quadrel_precompiled kind)
    cmake_parse_arguments(arg "" "" "HEADERS;DEPENDS" ${ARGN})
    list(TRANSFORM arg_HEADERS PREPEND ${PROJECT_SOURCE_DIR}/cmake/Precompiled/)
    add_library(precompiled_${kind} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled/Empty.cpp)
    target_link_libraries(precompiled_${kind} PRIVATE ${arg_DEPENDS})
    target_precompile_headers(precompiled_${kind} PRIVATE ${arg_HEADERS})
endfunction()

quadrel_precompiled(plain HEADERS Standard.h)
quadrel_precompiled(plain_test HEADERS Standard.h Test.h DEPENDS GTest::gmock)
quadrel_precompiled(qt HEADERS Standard.h Qt.h DEPENDS Qt6::Quick)
quadrel_precompiled(qt_test HEADERS Standard.h Qt.h Test.h DEPENDS Qt6::Quick GTest::gmock)

function(quadrel_configure name)
    cmake_parse_arguments(arg "QT" "SHARDS" "DEPENDS;PRIVATE" ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS} PRIVATE ${arg_PRIVATE})
    # Every program may be position independent, so all targets can share the precompiled headers.
    target_compile_options(${name} PRIVATE -fPIC)

    set(kind plain)
    if(arg_QT)
        set(kind qt)
        target_link_libraries(${name} PUBLIC Qt6::Quick)
    endif()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder MATCHES "^(tests|bench|fuzz)")
        string(APPEND kind _test)
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        target_link_libraries(${name} PUBLIC GTest::gmock)
    endif()
    target_precompile_headers(${name} REUSE_FROM precompiled_${kind})
endfunction()

function(quadrel_library name)
    quadrel_folder_sources(sources)
    add_library(${name} STATIC ${sources})
    quadrel_configure(${name} ${ARGN})
endfunction()

function(quadrel_executable name sources)
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    if(QUADREL_SANITIZERS MATCHES "address")
        # The sanitizers' static data holds millions of pointers (a source location at every check). Loaded at a
        # fixed address the program finds them ready in its file; position independent, it would rewrite them all at
        # every start, reading an 86 MB table and turning 54 MiB of its data into private memory.
        target_link_options(${name} PRIVATE -no-pie)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Sanitizers/AddressSanitizerOptions.cpp)
    endif()
    quadrel_configure(${name} ${ARGN})
endfunction()

function(quadrel_program name)
    quadrel_folder_sources(sources)
    quadrel_executable(${name} "${sources}" ${ARGN})
endfunction()

function(quadrel_tests name)
    cmake_parse_arguments(arg "QT" "SHARDS" "DEPENDS;PRIVATE" ${ARGN})
    quadrel_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE test_support GTest::gmock_main)
    if(NOT arg_SHARDS)
        add_test(NAME ${name} COMMAND ${name})
        return()
    endif()
    math(EXPR last "${arg_SHARDS} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}.${shard} COMMAND ${name})
        set_tests_properties(${name}.${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()

add_custom_target(benchmarks)
function(quadrel_benchmarks name)
    quadrel_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benchmarks)
    add_dependencies(benchmarks ${name})
endfunction()

add_custom_target(fuzzers)
function(quadrel_fuzzers)
    quadrel_folder_sources(sources)
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        if(QUADREL_FUZZ)
            quadrel_executable(${name} ${source} ${ARGN})
            target_link_options(${name} PRIVATE -fsanitize=fuzzer)
            set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzzers)
            add_dependencies(fuzzers ${name})
        else()
            # Without the engine the target replays fixed inputs, so that every build compiles it and the tests run it.
            quadrel_executable(${name} "${source};${PROJECT_SOURCE_DIR}/fuzz/Replay.cpp" ${ARGN})
            add_test(NAME ${name} COMMAND ${name})
            # A seed corpus beside the source is replayed as well, file by file.
            file(GLOB seeds CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}/*)
            if(seeds)
                add_test(NAME ${name}_seeds COMMAND ${name} ${seeds})
            endif()
        endif()
    endforeach()
endfunction()
