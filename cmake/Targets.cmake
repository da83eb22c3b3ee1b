# Sets `result` to the sources in `folder` and below.
function(peelbox_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds each folder in `parent` that has a CMakeLists.txt.
function(peelbox_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS "${parent}/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# peelbox_library(name [FOLDERS folder...] [EXCEPT regex] [PUBLIC library...] [PRIVATE library...])
#
# A library of every source in the given folders, or else in the current one. Components register their own types, so
# nothing may refer to one but a template: whoever links `name` gets all of its objects, used or not.
function(peelbox_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "FOLDERS;PUBLIC;PRIVATE")
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    set(all)
    foreach(folder IN LISTS arg_FOLDERS)
        peelbox_sources(sources "${folder}")
        list(APPEND all ${sources})
    endforeach()
    if(arg_EXCEPT)
        list(FILTER all EXCLUDE REGEX "${arg_EXCEPT}")
    endif()

    add_library(${name}_objects OBJECT ${all})
    set_target_properties(${name}_objects PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name}_objects PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name}_objects PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()
