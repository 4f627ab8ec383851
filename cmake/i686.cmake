# The processor flags of both 32-bit x86 builds, Linux and Windows, so that
# the Linux build's tests run the code that the Windows programs ship: the
# i686 instruction set, floating point on the x87.
set(CMAKE_C_FLAGS_INIT "-march=i686 -mfpmath=387")
set(CMAKE_CXX_FLAGS_INIT "-march=i686 -mfpmath=387")
