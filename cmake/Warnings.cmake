# One warning list and the numeric flags, applied PRIVATE to our own targets only.
# The numeric flags keep every shown digit identical on every machine: no fused
# multiply-add contraction, no value-changing optimisations, no host-specific code.
function(kvintra_target_defaults target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8 /fp:precise)
        if(KVINTRA_WERROR)
            target_compile_options(${target} PRIVATE /WX)
        endif()
        return()
    endif()
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Wconversion -Wsign-conversion
        -ffp-contract=off -fno-fast-math)
    # GCC 12 warns falsely about std::string concatenation at -O2 and above (GCC bug 105329).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(KVINTRA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A WebAssembly module on its own, for a page to instantiate: no entry point and no
# JavaScript glue, the functions the page supplies its only imports (undefined here), the
# smaller allocator. Its own link options, in place of those of the folder's Node programs.
function(kvintra_standalone_module target)
    set_target_properties(${target} PROPERTIES LINK_OPTIONS
        "--no-entry;-sSTANDALONE_WASM;-sMALLOC=emmalloc;-sERROR_ON_UNDEFINED_SYMBOLS=0;-sWARN_ON_UNDEFINED_SYMBOLS=0")
endfunction()
