object Form1: TForm
  Items = <
    item
      Left = $zz
    end>
  Top = -
end
