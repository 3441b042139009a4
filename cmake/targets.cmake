# Adds every folder directly below `parent` that has a CMakeLists.txt, but those that come first. The build
# starts the files of the targets declared first, so the few that take longest to compile should come first.
function(dadova_add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        cmake_path(NORMAL_PATH folder)
        get_property(added GLOBAL PROPERTY dadova_added_folders)
        if(NOT folder IN_LIST added)
            set_property(GLOBAL APPEND PROPERTY dadova_added_folders ${folder})
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# Adds the folders below `parent` that are named, in that order.
function(dadova_add_folders_first parent)
    foreach(name ${ARGN})
        set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/${name})
        cmake_path(NORMAL_PATH folder)
        set_property(GLOBAL APPEND PROPERTY dadova_added_folders ${folder})
        add_subdirectory(${folder})
    endforeach()
endfunction()

# For a program or test that starts these programs of ours as it runs: building it builds them, but only
# its link waits for them, so that its own files compile alongside theirs.
function(dadova_starts target)
    foreach(program ${ARGN})
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_BINARY_DIR}/${program})
    endforeach()
endfunction()

# Makes the target `programs` build the executables declared so far in `folder` and below.
function(dadova_collect_programs folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            add_dependencies(programs ${target})
        endif()
    endforeach()
    get_directory_property(children DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(child ${children})
        dadova_collect_programs(${child})
    endforeach()
endfunction()

# The source list of the current folder: every .cpp file below it but a program's main.cpp.
function(dadova_folder_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A library made of the current folder; the other arguments go to target_link_libraries.
function(dadova_library name)
    dadova_folder_sources(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()

# Adds the current folder to the game's behaviour, whose features call each other freely.
function(dadova_game_folder)
    dadova_folder_sources(sources)
    target_sources(dadova_game PRIVATE ${sources})
endfunction()

# A test program made of the current folder; the other arguments are the libraries that it tests.
function(dadova_tests name)
    dadova_folder_sources(sources)
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# A benchmark program made of the current folder, built by the target `benchmarks`.
add_custom_target(benchmarks)
function(dadova_benchmark name)
    dadova_folder_sources(sources)
    add_executable(${name} EXCLUDE_FROM_ALL ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(benchmarks ${name})
endfunction()
