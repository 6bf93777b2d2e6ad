# The few kinds of target that the project is made of.

set(SANCAK_ASSETS ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)
if(SANCAK_BORROWED_ASSETS)
    file(CREATE_LINK ${SANCAK_BORROWED_ASSETS} ${SANCAK_ASSETS} SYMBOLIC)
endif()

# Every source file in and below a folder.
function(sancak_sources result folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# sancak_library(name folder [libraries...]): a folder of sources as a static library.
function(sancak_library name folder)
    sancak_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# sancak_bake(name folder [LIBRARIES ...] [INPUTS folders of assets/...])
#
# A folder of sources as the program bake_<name>, and the step (target assets_<name>) that runs it.
# The step runs again only when the program or one of its inputs has changed.
function(sancak_bake name folder)
    cmake_parse_arguments(arg "" "" "LIBRARIES;INPUTS" ${ARGN})
    sancak_sources(sources ${folder})
    add_executable(bake_${name} ${sources})
    target_link_libraries(bake_${name} PRIVATE bake_common ${arg_LIBRARIES})

    set(inputs "")
    foreach(input IN LISTS arg_INPUTS)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/${input}/*)
        list(APPEND inputs ${files})
    endforeach()

    set(stamp ${SANCAK_ASSETS}/.${name}.baked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND bake_${name} --from ${PROJECT_SOURCE_DIR}/assets --to ${SANCAK_ASSETS}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS bake_${name} ${inputs}
        COMMENT "Baking ${name}"
        USES_TERMINAL)
    add_custom_target(assets_${name} DEPENDS ${stamp})
    add_dependencies(assets assets_${name})
endfunction()

# sancak_tests(folder [libraries...] [PROPERTIES ...]): a folder of tests/ as the program
# <folder>_tests.
function(sancak_tests folder)
    cmake_parse_arguments(arg "" "" PROPERTIES ${ARGN})
    sancak_sources(sources ${folder})
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests
        PRIVATE test_support GTest::gmock GTest::gtest_main ${arg_UNPARSED_ARGUMENTS})
    gtest_discover_tests(${folder}_tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
        PROPERTIES TIMEOUT 600 ${arg_PROPERTIES})
endfunction()
