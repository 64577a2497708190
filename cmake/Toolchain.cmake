# Warnings, and what keeps the edit-build loop short.
option(ZINTARI_WARNINGS_AS_ERRORS "Fail the build on a compiler warning" OFF)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor -Woverloaded-virtual
                    $<$<BOOL:${ZINTARI_WARNINGS_AS_ERRORS}>:-Werror>)

option(ZINTARI_CCACHE "Cache compilations; it makes a miss slower and a clean rebuild much quicker" ON)
find_program(CCACHE ccache)
if(CCACHE AND ZINTARI_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
