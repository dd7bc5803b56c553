// Class colours by class index; classes past the list have no colour of their own.
export const CLASS_COLOURS = ['#e57373', '#ffa726', '#81c784', '#4fc3f7', '#fff176', '#ff8a65', '#4db6ac', '#9fa8da'];
