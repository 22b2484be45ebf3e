# One small helper for every library, program and test target, so that warnings,
# sanitizers and include roots are the same everywhere.

set(CP_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Werror)


function(cp_target_defaults target)
    target_compile_options(${target} PRIVATE ${CP_WARNINGS})
    if(CP_SANITIZE)
        # Undefined behaviour stops the program, so a test cannot pass over it.
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                               -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# cp_library(name DIR folder DEPS ...): a static library of every .cpp in the folder
# (not recursing into sub-folders that are libraries of their own).
function(cp_library name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.qrc)
    if(NOT sources)
        # A subsystem folder with nothing in it yet still takes part in the link graph.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    cp_target_defaults(${name})
endfunction()

# cp_test(name DIR folder [LOCK resource] DEPS ...): one GoogleTest program per tests/ folder.
# Tests holding the same LOCK never run at the same time.
function(cp_test name)
    cmake_parse_arguments(ARG "" "DIR;LOCK" "DEPS" ${ARGN})
    set(lock "")
    if(ARG_LOCK)
        set(lock RESOURCE_LOCK ${ARG_LOCK})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock cptestsupport)
    cp_target_defaults(${name})
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${lock})
endfunction()
