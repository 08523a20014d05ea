#pragma once

namespace Helvard::Device {

/// Whether less than a twentieth of the device's memory is still to be had; false where the system does not say.
bool IsMemoryLow();

/// Hands the free pages inside the heap back to the system, which the heap keeps otherwise. A car is freed in large
/// blocks, and the next one never fits their holes exactly, so without this the process grew with every design opened.
/// Takes milliseconds; does nothing where the allocator cannot.
void ReturnFreeMemory();

/// Lets the heap keep two arenas at most, however many threads allocate. Otherwise each thread that loads or renders
/// gets an arena of its own, whose holes the others never fill, and the process held some 30 MB more and kept growing
/// with the designs opened. Takes effect for the threads that start afterwards; does nothing where the allocator
/// cannot.
void LimitHeapArenas();

} // namespace Helvard::Device
