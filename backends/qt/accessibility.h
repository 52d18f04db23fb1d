#pragma once

namespace fw::qt {

// What a screen reader sees of a form: the window as a frame named by its
// title, the labels as labels named by their text, the buttons as push
// buttons; the bevels are decoration and stay out of the tree.
void InstallAccessibility();

}
