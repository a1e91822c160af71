# sicom_module(NAME DIR DEPS...): a static library made of every .cpp of one source folder.
# Each folder of src/ is one library, so that a change in one folder rebuilds only what uses it.
function(sicom_module name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
        # A folder with nothing built yet: an empty target keeps the dependency chain.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${dir}/*.h")
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE sicom-warnings)
endfunction()

# sicom_test(NAME DIR DEPS...): one GoogleTest program made of every .cpp of one tests folder.
function(sicom_test name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} sicom-warnings)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
