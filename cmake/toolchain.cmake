set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(QUILLMART_WARNINGS_AS_ERRORS "Stop the build at any warning" OFF)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${QUILLMART_WARNINGS_AS_ERRORS})
# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-pthread -Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # When it optimises, GCC 12 reports overlaps and overflows inside std::string that cannot happen.
  add_compile_options(-Wno-restrict $<$<CONFIG:Release>:-Wno-stringop-overflow>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Most of the compiler's time goes into the same templates again and again, so a whole build is several
# times quicker when the files of each folder are compiled as one. Their private names must then differ.
option(QUILLMART_JOIN_FOLDERS "Compile the files of each folder together" ON)
function(join_folders target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${QUILLMART_JOIN_FOLDERS} UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH path ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    cmake_path(GET path PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${folder}" group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()
